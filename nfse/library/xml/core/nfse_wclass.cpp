#include "nfse/library/xml/core/nfse_wclass.h"

#include "nfse/library/model/core/nfse_exception.h"

namespace nfse::library {

TNFSeWClass::TNFSeWClass() {
    Init();
}

TNFSeWClass::~TNFSeWClass() = default;

std::unique_ptr<dfe::TFxXmlWriterOptions> TNFSeWClass::CriarOpcoes() {
    return std::make_unique<TXmlWriterOptions>();
}

QString TNFSeWClass::GerarIni() {
    throw EFxNFSeException(NomeClasse() + QStringLiteral(".GerarIni, não implementado"));
}

}  // namespace nfse::library
