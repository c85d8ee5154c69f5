/*
 * Appends coded error and alert items to a service response and extracts the text of a caught
 * exception.
 */
#include "nfse/library/component/core/erros_resposta.h"

#include "platform/base/erro.h"

namespace nfse::library {

namespace {

// New() adds the item to the list and returns it by reference, so filling the reference fills the
// stored item.
void Adicionar(TNFSeEventoCollection& lista, const char* codigo, const QString& descricao) {
    TNFSeEventoCollectionItem& e = lista.New();
    e.Codigo = QLatin1String(codigo);
    e.Descricao = descricao;
}

}  // namespace

void AdicionarErro(TNFSeWebserviceResponse& r, const char* codigo, const QString& descricao) {
    Adicionar(r.Erros(), codigo, descricao);
}

void AdicionarAlerta(TNFSeWebserviceResponse& r, const char* codigo, const QString& descricao) {
    Adicionar(r.Alertas(), codigo, descricao);
}

QString MensagemDe(const std::exception& e) {
    // The cast is on a pointer, so an exception of another type yields null and falls through to
    // what() instead of throwing.
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e))
        return erro->Mensagem();
    return QString::fromUtf8(e.what());
}

}  // namespace nfse::library
