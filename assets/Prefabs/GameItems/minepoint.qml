// Its number chooses its picture.
PointOnMap {}
