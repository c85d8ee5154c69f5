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
