/*
 * Turns the raw text of a SEFAZ answer into a checked TConfirmacaoFiscal, or throws EExportadorXML
 * at the first inconsistency. ValidarRetornoConsulta settles the identity of the reply first, then
 * its status, and that status decides whether a protocol is mandatory and whether cancellation
 * events are gathered. Events are cut out as text and handed to ValidarEventosCancelamento, which
 * parses them again and so also works on events that come from elsewhere. ChaveCodigoNumericoSefaz
 * stands apart and answers an unusable input with an empty string instead of throwing.
 */
#include "tools/xmlexport/fiscalxml/core/confirmacao_fiscal.h"

#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"

#include <libxml/tree.h>
#include <QRegularExpression>

namespace tools::xmlexport {

namespace {

[[noreturn]] void Falhar(const char* mensagem) {
    throw EExportadorXML(QString::fromUtf8(mensagem));
}

// Empty or non-numeric text gives 0, the same as a literal "0", so callers treat 0 as no status.
int Inteiro(const QString& texto) {
    bool ok = false;
    const int v = texto.toInt(&ok);
    return ok ? v : 0;
}

// An ISO 8601 date and time in local time; invalid when the text is not one.
QDateTime DataHoraISO(const QString& texto) {
    if (texto.isEmpty()) {
        return QDateTime();
    }
    // The conversion keeps the instant and changes only its representation; a text without an
    // offset is read as local time already.
    const QDateTime d = QDateTime::fromString(texto, Qt::ISODateWithMs);
    return d.isValid() ? d.toLocalTime() : QDateTime();
}

bool EventoCancelamento(const QString& tpEvento) {
    return tpEvento == QLatin1String("110111") || tpEvento == QLatin1String("110112");
}

// An XML declaration at the start of a stored event stops it being wrapped.
QString SemDeclaracao(const QString& xml) {
    // The anchor limits the removal to a declaration that opens the text, after optional white
    // space.
    static const QRegularExpression declaracao(QStringLiteral(R"(^\s*<\?xml[^>]*\?>)"));
    QString r = xml;
    return r.remove(declaracao);
}

}  // namespace

std::unique_ptr<TConfirmacaoFiscal> ValidarRetornoConsulta(const QString& retorno,
                                                           const QString& chave, int ambiente) {
    // Checked before parsing, so a bad key or environment is reported whatever the reply holds.
    if (!ChaveValida(chave) || ambiente < 0 || ambiente >= 2) {
        Falhar("Chave ou ambiente de consulta invalido.");
    }
    const QString tpAmb = QString::number(ambiente + 1);
    // The xmlNode pointers below point into this tree, so documento has to outlive their use.
    const auto documento = CarregarXML(retorno);
    xmlNode* ret = LocalizarElementoFiscal(documento->Raiz(), "retConsSitNFe");
    if (!ret) {
        Falhar("Envelope nao contem retConsSitNFe fiscal unico.");
    }
    if (TextoFilhoFiscal(ret, "tpAmb") != tpAmb) {
        Falhar("Ambiente retornado pela SEFAZ divergente.");
    }
    const QString chNFe = TextoFilhoFiscal(ret, "chNFe");
    // A reply without chNFe passes here; when it carries a protocol, the stricter comparison below
    // still ties it to the key.
    if (!chNFe.isEmpty() && chNFe != chave) {
        Falhar("SEFAZ respondeu a outra chave.");
    }
    auto confirmacao = std::make_unique<TConfirmacaoFiscal>();
    confirmacao->Chave = chave;
    confirmacao->Ambiente = ambiente;
    confirmacao->Status = Inteiro(TextoFilhoFiscal(ret, "cStat"));
    if (confirmacao->Status == 0) {
        Falhar("Retorno sem cStat valido.");
    }
    confirmacao->Motivo = TextoFilhoFiscal(ret, "xMotivo");
    confirmacao->Retorno = retorno;
    // A status outside the accepted ones, such as 217, is still a valid answer and may come back
    // without a protocol.
    const bool aceito = StatusFiscalAceito(confirmacao->Status);

    xmlNode* protNFe = FilhoFiscal(ret, "protNFe");
    xmlNode* infProt = FilhoFiscal(protNFe, "infProt");
    if (infProt) {
        // Here a missing chNFe or tpAmb is refused too, because empty text differs from the
        // expected value. This holds for any status of the reply.
        if (TextoFilhoFiscal(infProt, "chNFe") != chave ||
            TextoFilhoFiscal(infProt, "tpAmb") != tpAmb) {
            Falhar("Protocolo de outra chave ou ambiente.");
        }
        confirmacao->Protocolo = TextoFilhoFiscal(infProt, "nProt");
        confirmacao->DataProtocolo = DataHoraISO(TextoFilhoFiscal(infProt, "dhRecbto"));
        if (!confirmacao->DataProtocolo.isValid()) {
            Falhar("Data de protocolo invalida.");
        }
        confirmacao->XMLProtocolo = XMLComNamespaces(protNFe);
        const int statusProtocolo = Inteiro(TextoFilhoFiscal(infProt, "cStat"));
        // With an accepted reply, a protocol status such as 204 stops here, before the two
        // statuses are compared.
        if (aceito && statusProtocolo != 100 && statusProtocolo != 150 &&
            !StatusDenegacao(statusProtocolo)) {
            Falhar("Protocolo sem autorizacao ou denegacao correspondente.");
        }
        // Both sides must be denials or neither: 110 with protocol 100 throws, and so does 100
        // with 302, while a cancelled 101 with its original protocol 100 passes.
        if (aceito && StatusDenegacao(confirmacao->Status) != StatusDenegacao(statusProtocolo)) {
            Falhar("Situacao da consulta contradiz o protocolo retornado.");
        }
    }
    // Outside the infProt block on purpose of coverage: it catches a missing protocol as well as
    // one whose nProt is empty.
    if (aceito && confirmacao->Protocolo.isEmpty()) {
        Falhar("Retorno fiscal sem protocolo completo.");
    }
    if (StatusCancelamento(confirmacao->Status)) {
        for (xmlNode* c = ret->children; c; c = c->next) {
            // Only direct children of the reply count. Other event types are skipped here because
            // ValidarEventosCancelamento would throw on them; finding no cancellation event leaves
            // Evento empty and is no error.
            if (!ElementoFiscal(c, "procEventoNFe")) {
                continue;
            }
            const QString tpEvento =
                TextoFilhoFiscal(FilhoFiscal(FilhoFiscal(c, "evento"), "infEvento"), "tpEvento");
            if (!EventoCancelamento(tpEvento)) {
                continue;
            }
            for (const QString& evento :
                 ValidarEventosCancelamento(XMLComNamespaces(c), chave, ambiente)) {
                confirmacao->Evento += evento;
            }
        }
    }
    return confirmacao;
}

QStringList ValidarEventosCancelamento(const QString& xml, const QString& chave, int ambiente) {
    const QString tpAmb = QString::number(ambiente + 1);
    // The wrapper gives several events in a row the single root that XML needs; empty text becomes
    // an empty wrapper and yields an empty list.
    const QStringList eventos = ExtrairElementosFiscais(
        QStringLiteral("<eventos>") + SemDeclaracao(xml) + QStringLiteral("</eventos>"),
        "procEventoNFe");
    for (const QString& evento : eventos) {
        const auto documento = CarregarXML(evento);
        xmlNode* raiz = documento->Raiz();
        xmlNode* pedido = FilhoFiscal(FilhoFiscal(raiz, "evento"), "infEvento");
        xmlNode* resposta = FilhoFiscal(FilhoFiscal(raiz, "retEvento"), "infEvento");
        const QString tpEvento = TextoFilhoFiscal(pedido, "tpEvento");
        const QString nSeqEvento = TextoFilhoFiscal(pedido, "nSeqEvento");
        const QString cStat = TextoFilhoFiscal(resposta, "cStat");
        // Request and response must agree with each other and with the arguments. The test for an
        // empty nSeqEvento matters because two missing numbers would otherwise compare as equal.
        const bool completo = pedido && resposta && EventoCancelamento(tpEvento) &&
                              TextoFilhoFiscal(pedido, "chNFe") == chave &&
                              TextoFilhoFiscal(resposta, "chNFe") == chave &&
                              TextoFilhoFiscal(resposta, "tpEvento") == tpEvento &&
                              !nSeqEvento.isEmpty() &&
                              TextoFilhoFiscal(resposta, "nSeqEvento") == nSeqEvento &&
                              TextoFilhoFiscal(pedido, "tpAmb") == tpAmb &&
                              TextoFilhoFiscal(resposta, "tpAmb") == tpAmb &&
                              (cStat == QLatin1String("135") || cStat == QLatin1String("155")) &&
                              !TextoFilhoFiscal(resposta, "nProt").isEmpty();
        if (!completo) {
            Falhar("Evento de cancelamento incompleto ou divergente da nota.");
        }
    }
    return eventos;
}

QString ChaveCodigoNumericoSefaz(const QString& chave, const QString& mensagem) {
    if (!ChaveValida(chave)) {
        return QString();
    }
    static const QRegularExpression codigo(
        QStringLiteral(R"(C[oó]digo\s+Num[eé]rico\s+na\s+SEFAZ\s*:\s*([0-9]{8,9})(?![0-9]))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = codigo.match(mensagem);
    if (!m.hasMatch()) {
        return QString();
    }
    QString cNF = m.captured(1);
    if (cNF.size() == 9) {
        // A ninth digit in front must equal the key's digit at index 34 and is then dropped: with
        // 1 there, "187654321" gives 87654321 and "987654321" gives an empty result.
        if (cNF.at(0) != chave.at(34)) {
            return QString();
        }
        cNF.remove(0, 1);
    }
    // The first 35 digits are kept and the 8 of the code follow, which makes 43; the old check
    // digit no longer applies and is computed anew.
    const QString chave43 = chave.left(35) + cNF;
    const int digito = DigitoChave(chave43);
    return digito < 0 ? QString() : chave43 + QString::number(digito);
}

}  // namespace tools::xmlexport
