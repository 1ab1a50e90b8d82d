#pragma once

#include <string>

namespace hm {

// What the device is. Each value is read from the OS on first use and can be
// set (tests, or posing as a phone); clearOverrides() goes back to the OS.
class SystemInfo {
public:
    static std::string deviceModel();         // DMI product name, else "PC"
    static int systemMemorySize();             // MB of physical memory
    static int processorCount();               // logical processors, at least 1
    static int processorFrequency();           // MHz, 0 when unknown
    static std::string graphicsDeviceName();   // set by the renderer; "Null Device" headless
    static std::string operatingSystem();      // "Linux 6.1.0-18-amd64 x86_64"
    // A random id made once per data folder and kept in <data folder>/device-id.
    static std::string deviceUniqueIdentifier();

    static void setDeviceModel(const std::string& v);
    static void setSystemMemorySize(int mb);
    static void setProcessorCount(int n);
    static void setProcessorFrequency(int mhz);
    static void setGraphicsDeviceName(const std::string& v);
    static void setOperatingSystem(const std::string& v);
    static void setDeviceUniqueIdentifier(const std::string& v);
    static void clearOverrides();

    // Parsers for the OS files, exposed so their fallbacks can be tested.
    static int memoryMBFromMeminfo(const std::string& meminfo);      // 0 when absent
    static int frequencyMHzFromCpuinfo(const std::string& cpuinfo);  // highest "cpu MHz", 0 when absent
};

} // namespace hm
