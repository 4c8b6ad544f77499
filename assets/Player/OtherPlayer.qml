Avatar {}
