#pragma once
// The machine's file system with chosen steps made to fail, for the fault tests. A fault is
// armed when its trigger file is opened for reading, so that it hits that file's conversion.

#include <string>
#include <vector>

#include "convert/FileSystem.h"

namespace kbs::testing {

enum class Step { Open, Read, CreateTemp, Write, Flush, Close, MoveToBackup, PutInPlace, CleanUp };

class FaultyFileSystem : public FileSystem {
  public:
    // After `trigger` is opened, the `occurrence`-th call of `step` fails with `error`. A
    // failing write first writes half of what it was given, as a full disk does.
    void AddFault(const std::string& trigger, Step step, int error, int occurrence = 1) {
        faults_.push_back({trigger, step, error, occurrence, false});
    }
    int FaultsHit() const {
        int hit = 0;
        for (const Fault& fault : faults_) {
            hit += fault.armed && fault.occurrence == 0 ? 1 : 0;
        }
        return hit;
    }

    int Status(const std::string& path, bool followLinks, struct stat& info) override {
        return real_.Status(path, followLinks, info);
    }
    int ResolveLinks(const std::string& path, std::string& resolved) override {
        return real_.ResolveLinks(path, resolved);
    }
    int Open(const std::string& path, int& fd) override {
        for (Fault& fault : faults_) {
            fault.armed = fault.armed || fault.trigger == path;
        }
        return Hit(Step::Open) ? error_ : real_.Open(path, fd);
    }
    int StatusOf(int fd, struct stat& info) override { return real_.StatusOf(fd, info); }
    int Read(int fd, char* buffer, std::size_t size, std::size_t& done) override {
        return Hit(Step::Read) ? error_ : real_.Read(fd, buffer, size, done);
    }
    int CreateTemp(const std::string& path, mode_t mode, int& fd) override {
        return Hit(Step::CreateTemp) ? error_ : real_.CreateTemp(path, mode, fd);
    }
    int Write(int fd, const char* data, std::size_t size, std::size_t& done) override {
        if (!Hit(Step::Write)) {
            return real_.Write(fd, data, size, done);
        }
        real_.Write(fd, data, size / 2, done);
        return error_;
    }
    int Flush(int fd) override { return Hit(Step::Flush) ? error_ : real_.Flush(fd); }
    int Close(int fd) override {
        // The descriptor goes all the same, as with close(2).
        const int error = real_.Close(fd);
        return Hit(Step::Close) ? error_ : error;
    }
    int MoveToBackup(const std::string& from, const std::string& to) override {
        return Hit(Step::MoveToBackup) ? error_ : real_.MoveToBackup(from, to);
    }
    int PutInPlace(const std::string& from, const std::string& to) override {
        return Hit(Step::PutInPlace) ? error_ : real_.PutInPlace(from, to);
    }
    int MoveBack(const std::string& from, const std::string& to) override {
        return real_.MoveBack(from, to);
    }
    int Remove(const std::string& path) override {
        return Hit(Step::CleanUp) ? error_ : real_.Remove(path);
    }

  private:
    struct Fault {
        std::string trigger;
        Step step;
        int error;
        int occurrence;  // calls of `step` still to pass before it fails; 0 once it has
        bool armed;
    };

    bool Hit(Step step) {
        for (Fault& fault : faults_) {
            if (fault.armed && fault.step == step && fault.occurrence > 0 &&
                --fault.occurrence == 0) {
                error_ = fault.error;
                return true;
            }
        }
        return false;
    }

    FileSystem& real_ = SystemFileSystem();
    std::vector<Fault> faults_;
    int error_ = 0;
};

}  // namespace kbs::testing
