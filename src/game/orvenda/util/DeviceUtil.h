#pragma once
// Tells a phone from a desktop, from the platform's manufacturer text.
class DeviceUtil {
 public:
  static DeviceUtil& getInstance();

  // The manufacturer text names iOS / Android; on a device means either.
  bool isOnIOS() const;
  bool isOnAndroid() const;
  bool isOnDevice() const;
  // Whether the runtime runs under a debugger.
  bool isDebugPlayer() const;
  // Whether this is a debug build (the build flavour).
  bool isDebugBuild() const;

  DeviceUtil(const DeviceUtil&) = delete;
  DeviceUtil& operator=(const DeviceUtil&) = delete;

 private:
  // Only getInstance() constructs it, so a second instance cannot be made.
  DeviceUtil() = default;
};
