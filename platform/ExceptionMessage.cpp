#include "ExceptionMessage.h"

#include "EConvertError.h"

ExceptionMessage MessageOf(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const EConvertError& error) {
        const std::string_view message = error.Message();
        return {std::string(message),
                static_cast<std::size_t>(error.Quoted().data() - message.data()),
                error.Quoted().size()};
    } catch (const std::exception& error) {
        return {error.what()};
    } catch (...) {
        return {"an exception of unknown type"};
    }
}
