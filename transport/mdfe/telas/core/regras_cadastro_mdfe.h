#pragma once
// The rules of the manifest's edit tab apart from its window: the checks of the adders (driver,
// contractor, external CIOT), the questions of the vehicle and driver look-ups, the save rules of
// the toll-voucher editor, the pending items before saving and the masks of the document editors.
// Each answers with texts; the tab decides how to show them.

#include "platform/base/currency.h"
#include "transport/mdfe/manifesto/core/validacao_cadastro_mdfe.h"

#include <QString>
#include <QStringList>

namespace transport {

namespace textos_cadastro_mdfe {
inline const QString kTitulo = QStringLiteral("MDF-e");
inline const QString kPendenciaCIOT = QString::fromUtf8(
    "Em Transporte → CIOT, clique em Incluir para adicionar o vínculo ou limpe os campos do CIOT "
    "antes de salvar.");
inline const QString kBloqueio =
    QString::fromUtf8("Reabra o MDF-e pela manutenção para conferir a gravação.");
inline const QString kCIOTRepetido =
    QString::fromUtf8("O código informado já está vinculado a este MDF-e.");
inline const QString kSemDadosVeiculo = QString::fromUtf8(
    "Confira a UF e a tara do veículo. Nenhum dado complementar foi encontrado para esta placa.");
inline const QString kCPFBuscaInvalido =
    QString::fromUtf8("Informe um CPF válido para buscar o condutor.");
inline const QString kCondutorSemHistorico = QString::fromUtf8(
    "Condutor sem histórico de MDF-e para este CPF. Preencha o nome para continuar.");
inline const QString kRemoverReboque =
    QString::fromUtf8("Deseja realmente remover o reboque selecionado?");
inline const QString kRemoverValePedagio =
    QString::fromUtf8("Deseja remover o vale-pedágio selecionado?");
inline const QString kFecharComValePedagio =
    QString::fromUtf8("Salve ou cancele a edição do vale-pedágio antes de fechar a ficha.");
inline const QString kFecharComReboque =
    QString::fromUtf8("Salve ou cancele a edição do reboque antes de fechar a ficha.");
inline const QString kPreenchaObrigatorios =
    QString::fromUtf8("Preencha os campos obrigatórios.\r\n");
inline const QString kFornecedor = QString::fromUtf8("CNPJ do fornecedor: ");
inline const QString kPagador = QString::fromUtf8("Documento do responsável pelo pagamento: ");
inline const QString kValorNegativo =
    QString::fromUtf8("Informe um valor de vale-pedágio maior que zero.");
inline const QString kTituloCIOT = QStringLiteral("CIOT");
inline const QString kSelecioneRodoviario = QString::fromUtf8("Selecione um MDF-e rodoviário.");
inline const QString kSalvarAntesCIOT =
    QString::fromUtf8("Salvar o MDF-e e continuar para a ficha do CIOT?");
inline const QString kSalvoContinueCIOT =
    QString::fromUtf8("MDF-e salvo. Continue a preparação do CIOT na ficha.");
inline const QString kCIOTVinculado = QString::fromUtf8("CIOT confirmado e vinculado ao MDF-e.");
inline const QString kTituloCIOTVinculado = QStringLiteral("CIOT vinculado");
inline const QString kVinculoGravadoReabra =
    QString::fromUtf8("O vínculo foi gravado. Reabra o MDF-e para atualizar a grade.");
inline const QString kTituloCIOTConfirmado = QStringLiteral("CIOT confirmado");
inline const QString kTituloConfiraMDFe = QStringLiteral("Confira o MDF-e");
inline const QString kValoresPreservados =
    QString::fromUtf8("Os valores já informados foram preservados.\r\n");
}  // namespace textos_cadastro_mdfe

// The CPF of a driver to be added: empty when valid, otherwise the CPF check's message.
QString ConferirCondutorMDFe(const QString& CPF);
// The CPF or CNPJ (by the chosen option; the alphanumeric CNPJ admitted) of a contractor or of
// the document to check: empty when valid, otherwise the check's message.
QString ConferirDocumentoMDFe(const QString& Documento, bool CPF);

// An external CIOT code about to be added: the message of the first refusal (empty when it may
// be added), where the focus goes, and the code and document as the row stores them.
struct TConferenciaCIOTExterno {
    QString Mensagem;
    bool FocoNoCodigo = false;
    QString Codigo;     // trimmed
    QString Documento;  // normalised as every CIOT document
};
TConferenciaCIOTExterno ConferirCIOTExterno(const QString& Codigo, const QString& Documento,
                                            bool DocumentoCPF, const QStringList& CodigosNaGrade);

// The pending items of the save: the manifest's missing items in their order, then the CIOT item
// when the CIOT code or document editors still hold text.
QStringList PendenciasCadastroMDFe(const TFaltasGravacaoMDFe& Faltas, bool CIOTDigitado);

// The question of the vehicle look-up (the tare named only when positive), and the tare as the
// question shows it.
QString PerguntaVeiculoMDFe(const QString& Placa, const QString& UF, platform::base::Currency Tara);
QString TextoTaraMDFe(platform::base::Currency Tara);
QString PerguntaCondutorMDFe(const QString& Nome);

// A toll voucher as the editor's save stores it: supplier and payer as their digits (letters of
// the alphanumeric CNPJ kept), the receipt trimmed, the value rounded to four decimals.
struct TValePedagioMDFe {
    QString Fornecedor;
    QString Pagador;  // empty: stored as null
    QString Comprovante;
    platform::base::Currency Valor;
};
// The save's checks in their order: the missing items under "Preencha os campos
// obrigatórios.", the supplier's CNPJ, the payer (CPF with 11 digits, CNPJ otherwise) and a
// negative value. Empty when the voucher may be stored (Vale then holds it).
QString ConferirValePedagioMDFe(const QString& Fornecedor, const QString& Pagador,
                                const QString& Comprovante, platform::base::Currency Valor,
                                TValePedagioMDFe& Vale);

// The mask of a document editor by its option: the CPF, or a CNPJ with letters admitted in its
// first twelve positions (upper-cased), wherever a CNPJ is typed.
QString MascaraDocumentoMDFe(bool CPF);

}  // namespace transport
