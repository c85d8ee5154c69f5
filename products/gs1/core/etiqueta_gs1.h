#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace products {

// The key of a GS1 label: the extension digit and the box serial within it (1 to 9999999).
struct TChaveEtiquetaGS1 {
    int Extensao = 0;
    int SerialCaixa = 0;
    bool operator==(const TChaveEtiquetaGS1&) const = default;
};

// What the user enters for one label; a null date means none. Weights and tares in kg.
struct TDadosInclusaoEtiquetaGS1 {
    int Produto = 0;
    QDate Cadastro;
    QDate Fabricacao;
    QDate Validade;
    platform::base::Currency TaraCaixa;
    platform::base::Currency TaraEmbalagem;
    platform::base::Currency PesoBruto;
    platform::base::Currency PesoLiquido;
    int Lote = 0;
    int QuantidadeEmbalagem = 0;
    bool operator==(const TDadosInclusaoEtiquetaGS1&) const = default;
};

enum class TSituacaoInclusaoEtiquetaGS1 {
    ieGravada,        // written and committed
    ieRejeitada,      // nothing written; the message says why
    ieIndeterminada,  // the commit was attempted and its outcome is not known
};

inline constexpr int kSerialMaximoEtiquetaGS1 = 9999999;

// The key after the last one: the next serial of the same extension, or serial 1 of the next
// extension once the serial reaches 9999999. The last key of an empty table is (0, 0).
TChaveEtiquetaGS1 ProximaChaveEtiquetaGS1(const TChaveEtiquetaGS1& Ultima);
// The label's number: the extension followed by the serial with at least five digits
// ((2, 345) gives 200345); it is also the batch of a label saved with batch 0.
qint64 NumeroEtiquetaGS1(const TChaveEtiquetaGS1& Chave);
// "Preencha os campos obrigatórios:" with the missing product, registration and expiry
// dates; empty when all are present.
QString ValidarEtiquetaGS1(const TDadosInclusaoEtiquetaGS1& Dados);

// Writing labels. Nothing raises: every failure is a result with its message.
class IInclusaoEtiquetaGS1 {
public:
    virtual ~IInclusaoEtiquetaGS1() = default;
    virtual TSituacaoInclusaoEtiquetaGS1 Incluir(const TDadosInclusaoEtiquetaGS1& Dados,
                                                 TChaveEtiquetaGS1& Chave, QString& Mensagem) = 0;
};
// Changing or removing a label that still equals what the list showed.
class IAlteracaoEtiquetaGS1 {
public:
    virtual ~IAlteracaoEtiquetaGS1() = default;
    virtual TSituacaoInclusaoEtiquetaGS1 Alterar(const TChaveEtiquetaGS1& Chave,
                                                 const TDadosInclusaoEtiquetaGS1& Original,
                                                 const TDadosInclusaoEtiquetaGS1& Dados,
                                                 QString& Mensagem) = 0;
    virtual TSituacaoInclusaoEtiquetaGS1 Excluir(const TChaveEtiquetaGS1& Chave,
                                                 const TDadosInclusaoEtiquetaGS1& Original,
                                                 QString& Mensagem) = 0;
};

// The six label models.
enum class TModeloImpressaoGS1 {
    miSIF,
    miSISB,
    miPersonalizada,
    miCiaBrasileira,
    miRastreabilidade,
    miCarrefour,
};

// One label as the print procedures compose it (bar codes, readable lines, element strings)
// with its weights, count and dates.
struct TDadosImpressaoGS1 {
    QString Barras1, Barras2, Barras3;
    QString Legivel1, Legivel2, Legivel3;
    QString SSCC, SIF, RegistroSISB, Empresa, Produto, GTIN, Lote;
    QString AI00, AI01, AI11, AI15, AI30, AI310N, AI330N, AI703S;
    QString DataMatrix;
    QString CarrefourBarras1, CarrefourBarras2, CarrefourBarras3;
    QString CarrefourLegivel1, CarrefourLegivel2, CarrefourLegivel3;
    platform::base::Currency PesoLiquido, PesoBruto, TaraEmbalagem, TaraCaixa;
    int Quantidade = 0;
    QDate Fabricacao;
    QDate Validade;
};

// The print data of a label, from the standard or the traceability procedure.
class IConsultaImpressaoGS1 {
public:
    virtual ~IConsultaImpressaoGS1() = default;
    // No label: EInvalidOpException "Etiqueta não localizada.".
    virtual TDadosImpressaoGS1 Consultar(const TChaveEtiquetaGS1& Chave, bool Rastreabilidade) = 0;
};

// The print data with the checks the models need: each empty bar code of the standard data
// gives its message, and the traceability and Carrefour models read the traceability data
// and need its DataMatrix or its three Carrefour codes (EInvalidOpException).
TDadosImpressaoGS1 ConsultarImpressaoEtiquetaGS1(IConsultaImpressaoGS1& Consulta,
                                                 const TChaveEtiquetaGS1& Chave,
                                                 TModeloImpressaoGS1 Modelo);

// The print data as the models print them. On the traceability and Carrefour models a GTIN
// of 8, 12 or 13 digits becomes its 14 digits in the GTIN, in the "(01)" elements of the first
// readable lines and in the DataMatrix; a DataMatrix that starts with the group separator gets
// the report engine's FNC1 escape "&1;" in place of every separator.
TDadosImpressaoGS1 DadosParaModeloGS1(TDadosImpressaoGS1 Dados, TModeloImpressaoGS1 Modelo);

// A GTIN of 8, 12 or 13 digits padded with zeros to 14; any other text returned trimmed.
QString CompletarGTIN14(const QString& Gtin);

namespace mensagens_gs1 {
inline const QString kConexaoComTransacao =
    QStringLiteral("A conexão da etiqueta já tem uma transação ativa.");
inline const QString kAlteradaOuRemovida =
    QString::fromUtf8("A etiqueta foi alterada ou removida. Atualize a lista antes de continuar.");
inline const QString kChaveDiverge =
    QString::fromUtf8("A chave retornada diverge da chave atribuída à etiqueta.");
inline const QString kDadosDivergem =
    QStringLiteral("Os dados gravados divergem dos dados informados.");
inline const QString kImpressoDiverge =
    QString::fromUtf8("A etiqueta nova foi devolvida com situação de impressão divergente.");
inline const QString kSemConfirmacao = QString::fromUtf8(
    "Não foi possível confirmar a gravação. Verifique a etiqueta antes de tentar novamente.");
inline const QString kOutraSessao =
    QString::fromUtf8("Outra sessão está gravando etiquetas. Aguarde e tente novamente.");
inline const QString kNaoLocalizada = QString::fromUtf8("Etiqueta não localizada.");
inline const QString kConfiraBarras1 = QString::fromUtf8(
    "Confira o código de barras, os pesos líquido e bruto e a quantidade da embalagem.");
inline const QString kConfiraBarras2 = QString::fromUtf8(
    "Confira o lote, as datas de validade e fabricação e a sequência de processamento.");
inline const QString kConfiraBarras3 =
    QString::fromUtf8("Configure a licença GS1 no cadastro da empresa.");
inline const QString kSemDataMatrix =
    QString::fromUtf8("A consulta não retornou o DataMatrix da etiqueta de rastreabilidade.");
inline const QString kSemCarrefour =
    QString::fromUtf8("A consulta não retornou os três códigos GS1 da etiqueta Carrefour.");
}  // namespace mensagens_gs1

}  // namespace products
