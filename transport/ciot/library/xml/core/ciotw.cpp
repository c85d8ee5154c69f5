/*
 * Picks the request writer for the configured integrator and passes generation on to it.
 * SetIntegradora replaces the writer and gives it the model; GerarXml then runs whichever writer
 * is in place. Until an integrator is set, a base writer stands there and its GerarXml throws, so
 * SetIntegradora has to come first.
 */
#include "transport/ciot/library/xml/core/ciotw.h"

#include "dfe/base/core/dfe_exception.h"
#include "transport/ciot/library/xml/core/ciotw_antt.h"
#include "transport/ciot/library/xml/core/ciotw_efrete.h"
#include "transport/ciot/library/xml/core/ciotw_pamcard.h"

namespace transport::ciot {

TCIOTWClass::TCIOTWClass(TCIOTW* frame)
    : frame_(frame),
      gerador_(std::make_unique<dfe::TGerador>()),
      opcoes_(std::make_unique<TGeradorOpcoes>()) {}

TCIOTWClass::~TCIOTWClass() = default;

QString TCIOTWClass::NomeClasse() const {
    return QStringLiteral("TCIOTWClass");
}

QString TCIOTWClass::ObterNomeArquivo() {
    throw dfe::EFxDFeException(NomeClasse() +
                               QStringLiteral(".ObterNomeArquivo, não implementado"));
}

bool TCIOTWClass::GerarXml() {
    throw dfe::EFxDFeException(NomeClasse() + QStringLiteral(".GerarXml, não implementado"));
}

void TCIOTWClass::LimparGerador() {
    // Writers call this before building, since alerts left from an earlier run would count against
    // the new one.
    gerador_->ListaDeAlertas.clear();
    gerador_->ArquivoFormatoXML.clear();
    gerador_->LayoutArquivoTXT.clear();
    gerador_->ArquivoFormatoTXT.clear();
}

QString TCIOTW_REPOM::NomeClasse() const {
    return QStringLiteral("TCIOTW_REPOM");
}

QString TCIOTW_REPOM::ObterNomeArquivo() {
    return QString();
}

bool TCIOTW_REPOM::GerarXml() {
    LimparGerador();
    return true;
}

TCIOTW::TCIOTW(TCIOT* owner) : ciot_(owner) {
    Clear();
}

TCIOTW::~TCIOTW() = default;

void TCIOTW::Clear() {
    integradora_ = TCIOTIntegradora::iNone;
    writer_ = std::make_unique<TCIOTWClass>(this);
}

std::unique_ptr<TCIOTWClass> TCIOTW::NovoWriter(TCIOTIntegradora value) {
    switch (value) {
        case TCIOTIntegradora::ieFrete:
            return std::make_unique<TCIOTW_eFrete>(this);
        case TCIOTIntegradora::iRepom:
            return std::make_unique<TCIOTW_REPOM>(this);
        case TCIOTIntegradora::iPamcard:
            return std::make_unique<TCIOTW_Pamcard>(this);
        case TCIOTIntegradora::iANTT:
            return std::make_unique<TCIOTW_ANTT>(this);
        // iNone and any value without a writer of its own get the base class, whose GerarXml
        // throws.
        default:
            return std::make_unique<TCIOTWClass>(this);
    }
}

void TCIOTW::SetIntegradora(TCIOTIntegradora value) {
    if (value == integradora_)
        return;
    writer_.reset();
    writer_ = NovoWriter(value);
    // A new writer starts with a null CIOT, and without this line the ANTT writer would only raise
    // an alert.
    writer_->CIOT = ciot_;
    integradora_ = value;
}

bool TCIOTW::GerarXml() {
    return writer_->GerarXml();
}

}  // namespace transport::ciot
