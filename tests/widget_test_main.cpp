// The main of every widget test program: the tests run inside one
// QApplication, made only when they run, not when they are listed, so that
// listing them needs no platform.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    explicit QtEnvironment(char* name) : argv_{name, nullptr} {}

    void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

private:
    char* argv_[2];
    int argc_ = 1;
    std::unique_ptr<QApplication> application_;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment(argv[0]));
    return RUN_ALL_TESTS();
}
