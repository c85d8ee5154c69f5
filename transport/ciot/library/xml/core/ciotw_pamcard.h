#pragma once

#include <QString>
#include <QVariant>
#include <span>

#include "transport/ciot/library/model/core/ciot_operacoes.h"
#include "transport/ciot/library/xml/core/ciotw.h"

// The Pamcard writer: every request is one flat list of dotted key/value pairs under an
// operation name ("arg0" holding "context" and one "fields" group per pair), put inside the
// SOAP body by the web services. Problems never raise: they become alerts of the generator.
//
// Built so far: the pair routine, the common head, FindFreightContract and the requests that
// cancel, close, pay instalments and tolls, ask the minimum freight, register and compute
// routes and register a payment card. The frame keeps the base writer for Pamcard until the
// contract declarations (InsertFreightContract, InsertTacFreightContract) are written too.

namespace transport::ciot {

class TCIOTW_Pamcard : public TCIOTWClass {
public:
    using TCIOTWClass::TCIOTWClass;

    bool GerarXml() override;
    QString NomeClasse() const override;

    TVersaoCIOT VersaoDF = TVersaoCIOT::ve500;  // not read here

    // One pair of a key table; %d in the key is the 1-based number of the item in its list.
    template <class S>
    struct TPar {
        const char* chave;
        dfe::TFxTipoCampo tipo;
        int ocorrencias;  // 1 required, 0 optional
        int min, max;
        QVariant (*valor)(const S&);
    };

    // One pair: nothing when optional and empty; otherwise "fields" with "key" and "value"
    // (the key is the value's alert description). The emptiness test of a text trims. A text
    // given to an integer pair that is not a whole number in range (32 bits for tcInt, 64 for
    // tcInt64) records "Conteúdo inválido" and counts as 0.
    void GerarCampoChaveValor(dfe::TFxTipoCampo tipo, const QString& chave, int min, int max,
                              int ocorrencias, const QVariant& valor);

private:
    template <class S>
    void GerarPares(std::span<const TPar<S>> pares, const S& fonte, int indice = 0);
    void GerarContexto(const char* operacao);
    // The contractor's head-office and branch documents, reduced or as digits.
    void GerarCabecalho(const TObjectBase& base, bool digitos);

    void GerarObterCodigoOperacaoTransporte();
    void GerarCancelarOperacao();
    void GerarEncerrarOperacao();
    void GerarEncerrarOperacaoTacAgregado();
    void GerarAdicionarPagamento();
    void GerarPagamentoPedagio();
    void GerarConsultarFreteMinimo();
    void GerarIncluirRota();
    void GerarRoterizar();
    void GerarIncluirCartaoPortador();
    // The route pairs of InsertRoute and Router, from the route's name through its points.
    void GerarParesRota(const TRota& rota);
};

}  // namespace transport::ciot
