#pragma once

#include "platform/base/currency.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace transport {

// The checks of the manifest's insurance and unit tabs, apart from their windows.

// The insurer's field an endorsement still waits for, in the order the tab asks for them.
enum class TCampoSeguroMDFe { Nenhum, Responsavel, Nome, CNPJ, Averbacao, Apolice };
TCampoSeguroMDFe FaltaParaAverbacao(bool TemResponsavel, const QString& Nome, const QString& CNPJ,
                                    const QString& Averbacao, const QString& Apolice);
// Responsible party, name, CNPJ and policy given (trimmed).
bool SeguroCompleto(bool TemResponsavel, const QString& Nome, const QString& CNPJ,
                    const QString& Apolice);

// The digits and upper-case letters of a masked document (the alphanumeric CNPJ kept).
QString DocumentoSemMascara(const QString& Texto);

// A unit's quantity as typed ("3,5", "1.234,56"); empty when blank or not a number.
std::optional<platform::base::Currency> QuantidadeUnidade(const QString& Texto);
// Type, trimmed identification and quantity given.
bool UnidadeCompleta(int Tipo, const QString& Identificacao, const QString& Quantidade);

// The first field of a trailer that is missing or wrong, with the editor's text for it: the
// plate (7 letters and digits once capitals without dash, as the manifest's layout takes it), the
// tare and the capacity in KG (whole numbers of up to 6 digits) and the body type (`TipoCarroceria`
// below 0: none).
enum class TCampoReboqueMDFe { Nenhum, Placa, Tara, CapacidadeKG, TipoCarroceria };
struct TFaltaReboqueMDFe {
    TCampoReboqueMDFe Campo = TCampoReboqueMDFe::Nenhum;
    QString Mensagem;
};
TFaltaReboqueMDFe FaltaNoReboque(const QString& Placa, const QString& Tara,
                                 const QString& CapacidadeKG, int TipoCarroceria);

// The key typed to link a document of the mode (model 57 for a CT-e, 55 for an NF-e): empty when
// it may be linked, otherwise the editor's text for what is wrong (length, model, check digit,
// or the state, month or issuer it names). Keys are 44 characters, letters allowed in the
// issuer's CNPJ.
QString ConferirChaveDocumentoMDFe(const QString& Chave, bool NFe);

// The types the unit tabs offer, code and caption.
const QList<QPair<int, QString>>& TiposUnidadeTransporteMDFe();
const QList<QPair<int, QString>>& TiposUnidadeCargaMDFe();
const QList<QPair<int, QString>>& ResponsaveisSeguroMDFe();

}  // namespace transport
