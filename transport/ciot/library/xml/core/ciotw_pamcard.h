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

namespace transport::ciot {

class TCIOTW_Pamcard : public TCIOTWClass {
public:
    using TCIOTWClass::TCIOTWClass;

    bool GerarXml() override;
    QString NomeClasse() const override;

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
    void GerarPares(std::span<const TPar<S>> pares, const S& fonte, int indice = 0,
                    const QString& prefixo = QString());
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
    // The route pairs from the route's name through its points: those of the contract
    // declaration, or those of InsertRoute and Router.
    void GerarParesRota(const TRota& rota, bool contrato);

    // The contract declarations and their groups.
    void GerarAdicionarOperacao();
    void GerarAdicionarOperacaoTacAgregado();
    void GerarFavorecido(int papel, const TPessoa& pessoa);
    void GerarDocumentos(const TAdicionarOperacao& a);
    void GerarPessoaFiscal(int documento, int papel, const TPessoa& pessoa);
    void GerarVeiculos(const TAdicionarOperacao& a);
    void GerarRota(const TRota& rota);
    void GerarPedagio(const TPedagio& pedagio);
    void GerarFrete(const TFrete& frete);
    void GerarParcelas(const TParcelaCollection& parcelas);
    void GerarQuitacao(const TQuitacao& quitacao);
    void GerarColetaEntrega(const TColetaEntregaCollection& itens);

    int FIndiceFavorecido = 0;           // the payee being written
    int FIndiceFavorecidoDocumento = 0;  // the document inside the payee
    int FIndicePessoaFiscal = 0;         // the fiscal party inside the document
};

template <class S>
inline void TCIOTW_Pamcard::GerarPares(std::span<const TPar<S>> pares, const S& fonte, int indice,
                                       const QString& prefixo) {
    for (const auto& p : pares) {
        QString chave = prefixo + QString::fromUtf8(p.chave);
        chave.replace(QLatin1String("%d"), QString::number(indice));
        GerarCampoChaveValor(p.tipo, chave, p.min, p.max, p.ocorrencias, p.valor(fonte));
    }
}

}  // namespace transport::ciot
