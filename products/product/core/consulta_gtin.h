#pragma once

#include "framework/messages/core/progresso_fiscal.h"

#include <QDateTime>
#include <QString>

namespace products {

// The success status of the centralised GTIN registry's query (SEFAZ "Cadastro Centralizado
// de GTIN", NT 2022.001, cStat 9490 "Consulta realizada com sucesso"): only this answer marks
// a product's GTIN as validated (the registration tab and the GTIN check list).
inline constexpr int kStatusGTINConsultaSucesso = 9490;

inline const QString kConsultaGTINIndisponivel =
    QString::fromUtf8("A consulta de GTIN ainda não está disponível nesta versão.");

// The answer of one GTIN query.
struct TRespostaGTIN {
    QDateTime DataHoraResposta;
    QString TipoGTIN;
    int CodigoStatus = 0;
    QString Motivo;
    QString DescricaoProduto;
    QString NCM;
    QString CEST;
};

// The GTIN query client: true when the service answered (the answer then in Resposta).
class IConsultaGTIN {
public:
    virtual ~IConsultaGTIN() = default;
    virtual bool Consultar(const QString& GTIN) = 0;
    virtual TRespostaGTIN Resposta() const = 0;
};

// What the product screens use of the NF-e data module: its GTIN client, configured before
// each query, its progress callback, and the product's validation flag.
class IModuloGTIN {
public:
    virtual ~IModuloGTIN() = default;
    virtual IConsultaGTIN& FxGTIN1() = 0;
    virtual void ConfigurarConsultaGTIN() = 0;
    virtual framework::TAoProgressoFiscal& AoProgressoGTIN() = 0;
    virtual void AtualizarStatusGtinProduto(int Produto, bool Validou) = 0;
};

// The module in use (the program sets it once its NF-e data module exists); null when none.
IModuloGTIN* ModuloGTIN();
void DefinirModuloGTIN(IModuloGTIN* Modulo);

// The barcode query of a product: the answer's eight lines and whether the product's GTIN is
// validated now (success status, and the answer's NCM and CEST matching the product's).
struct TResultadoConsultaGTIN {
    bool Respondeu = false;
    bool Validou = false;
    QString Texto;  // the eight lines, when answered
    QString Erro;   // the error text (a mismatch included); empty without one
};

// Runs the query on the module (configuring it first, with the progress runner). NCM and
// CEST are the product's, compared as digits; `TituloLog` heads the answer's log line. Never
// raises: an error lands in Erro.
TResultadoConsultaGTIN ConsultarGTINProduto(
    IModuloGTIN& Modulo, const QString& GTIN, const QString& NCMProduto, const QString& CESTProduto,
    const QString& TituloLog = QStringLiteral("Consulta de GTIN - Cadastro de Produto"));
// "Ocorreu o seguinte erro ao consultar o GTIN na SEFAZ:" ... "Entre em contato com o suporte
// técnico."
QString MensagemErroConsultaGTIN(const QString& Erro);

}  // namespace products
