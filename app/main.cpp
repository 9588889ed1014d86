#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/FreedMemory.h"
#include "app/TApplication.h"
#include "platform/ExceptionReport.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    if (const auto answered = AnswerCommandLine(argc, argv, std::cout, std::cerr)) {
        return *answered;
    }
    ReturnLargeBlocksWhenFreed();
    TApplication application(argc, argv);
    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>();
    } catch (...) {
        // A broken form description: there is no window to go on with.
        PassToApplication(std::current_exception());
        return EXIT_FAILURE;
    }
    Form1->show();
    return TApplication::exec();
}
