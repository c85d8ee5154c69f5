#pragma once

#include "transport/cte/tables/core/registros_cte.h"

#include "platform/base/erro.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The rules of the CT-e's events and e-mail that need neither the component nor the database:
// the cancellation flow with its request check, the list of corrections of a correction
// letter, the e-mail body and the check before an event is e-mailed.
namespace transport {

// ---- cancellation ----

// The authorised CT-e an event is about.
struct TDocumentoEventoCTe {
    int Numero = 0;
    int Serie = 0;
    QString Chave;
    QString XML;  // the CT-e's stored XML
};

struct TSolicitacaoCancelamentoCTe : TDocumentoEventoCTe {
    QString Protocolo;
    QString Justificativa;
};

// A check of the request failed (the field is to be corrected).
class EArgumentoCTe : public platform::base::EErro {
public:
    using EErro::EErro;
};
// The authority may have registered the cancellation, but it was not recorded (or its reply
// held no event): the situation must be queried before trying again.
class ECancelamentoCTePendenteConferencia : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Raises EArgumentoCTe on the first failed check: justification, key, protocol, XML, then a
// justification shorter than 15 characters (counted before trimming).
void ValidarSolicitacaoCancelamentoCTe(const TSolicitacaoCancelamentoCTe& Solicitacao);

using TTransmitirCancelamentoCTe =
    std::function<void(const TSolicitacaoCancelamentoCTe&, TDadosEventoCTe&)>;
using TPersistirCancelamentoCTe = std::function<void(const TDadosEventoCTe&, const QString&)>;
// Checks, transmits and, when the authority registered it (135, or 155 after the deadline),
// records the cancellation; a failed record becomes ECancelamentoCTePendenteConferencia.
void CancelarCTe(const TSolicitacaoCancelamentoCTe& Solicitacao,
                 const TTransmitirCancelamentoCTe& Transmitir,
                 const TPersistirCancelamentoCTe& Persistir);

// ---- correction letter ----

// One correctable field of TB_CTE_LAYOUT_MOC.
struct TCampoCartaCorrecaoCTe {
    int Coluna = 0;
    QString Grupo;
    QString Campo;
    QString Descricao;
    QString GrupoDescricao;
    // "007 | <group description> | <description>" (the number as it is outside 0..999).
    QString DescricaoCompleta() const;
};

// The corrections being composed, in the order they were added; texts cut to the widths of
// the stored items (group and field 20, description 100, content 200).
class TCorrecoesCTe {
public:
    // Raises "Informe o campo que deve ser corrigido." without a field and "Informe o
    // conteúdo da correção." for a blank content; the content is kept as typed.
    void Adicionar(const TCampoCartaCorrecaoCTe* Campo, const QString& Conteudo);
    void Remover(int Indice);
    int Count() const { return static_cast<int>(itens_.size()); }
    const TItemEventoCTe& Item(int Indice) const { return itens_.at(Indice); }
    const QVector<TItemEventoCTe>& Itens() const { return itens_; }
    void Clear() { itens_.clear(); }

private:
    QVector<TItemEventoCTe> itens_;
};

// ---- e-mail ----

// What the body names of the CT-e, its protocol and its issuer.
struct TDadosEmailCTe {
    int Numero = 0;
    int Serie = 0;
    QDate Emissao;
    QString Emitente;
    QString Destinatario;
    QDate Autorizacao;
    QString Protocolo;
    QString Chave;
    QString Cidade;
    QString UF;
    QString Fone;
    QString Portal;  // the national CT-e portal
    // The maker's four lines: product, support e-mail, web address, support phone.
    QString Produto, EmailSuporte, SiteSuporte, FoneSuporte;
};

// The lines of the CT-e e-mail's body.
QStringList MontarCorpoEmailCTe(const TDadosEmailCTe& Dados);
// The phone written into "(0xx**) ****.****": its digits right-aligned over the ten '*'
// positions (blanks where there are fewer).
QString TelefoneEmailCTe(const QString& Fone);
// The check before an event is e-mailed: "Email não foi informado!", "Evento não possui
// arquivo XML" or empty.
QString ValidarEnvioEmailEvento(const QString& Email, const QString& XMLEvento);

}  // namespace transport
