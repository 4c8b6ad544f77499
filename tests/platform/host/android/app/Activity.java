package android.app;

/** Stands in for Android's class of this name on a desktop machine. */
public class Activity {}
