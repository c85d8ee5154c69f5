/*
 * Decides whether a manifest must carry a CIOT and checks the CIOT lines before it goes out. The
 * lines are validated one by one in the document object, then compared with the generated XML, so
 * data lost or altered while writing stops the issue with EAutorizacaoMDFe.
 */
#include "transport/mdfe/emission/core/regras_emissao_mdfe.h"

#include "dfe/xml/core/xml_document.h"
#include "transport/mdfe/emission/core/registros_emissao_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/core/validacao_cadastro_mdfe.h"

namespace transport {

using namespace mdfe;
namespace msg = mensagens_emissao_mdfe;

// Compares the codes written to the XML, not enumeration positions. Outside modal "1" the answer
// is no; issuers "1" and "3" always need one, and "2" only with a transporter type set.
bool CIOTObrigatorioMDFe(const TMDFe& MDFe) {
    const QString emitente = TpEmitenteToStr(MDFe.Ide().tpEmit);
    if (ModalToStr(MDFe.Ide().modal) != QLatin1String("1"))
        return false;
    if (emitente == QLatin1String("1") || emitente == QLatin1String("3"))
        return true;
    return emitente == QLatin1String("2") && MDFe.Ide().tpTransp != TTransportadorMDFe::ttNenhum;
}

void ConferirCIOTDocumentoMDFe(const TMDFe& MDFe, const QString& XmlGerado) {
    if (MDFe.Ide().modal != TModalMDFe::moRodoviario)
        return;
    const TinfCIOTCollection& linhas = MDFe.rodo().infANTT().infCIOT();
    // No lines is acceptable unless the rule above demands one; the XML is then not examined.
    if (linhas.Count() == 0) {
        if (CIOTObrigatorioMDFe(MDFe))
            throw EAutorizacaoMDFe(msg::kCIOTObrigatorio);
        return;
    }
    for (int i = 0; i < linhas.Count(); ++i) {
        const TinfCIOTCollectionItem& l = linhas.Items(i);
        const bool cpf = l.CNPJCPF.size() == 11;
        // The entry check covers the check digits of the CPF or CNPJ too.
        const QString erro = ValidarCIOTInformado(l.CIOT, l.CNPJCPF, cpf);
        // The line number shown starts at 1. The two-argument arg fills both places in one pass,
        // so a percent sign inside the error text is not taken as a placeholder.
        if (!erro.trimmed().isEmpty())
            throw EAutorizacaoMDFe(msg::kCIOTLinha.arg(i + 1).arg(erro, msg::kOrientacaoCIOT));
    }
    // The generated text must carry every line, in order.
    int conferidas = 0;
    try {
        dfe::TFxXmlDocument doc;
        doc.LoadFromXml(XmlGerado);
        const dfe::TFxXmlNode* no = doc.Root();
        for (const char* nome : {"infMDFe", "infModal", "rodo", "infANTT"}) {
            if (!no)
                break;
            // Walks down one level per name; a missing level leaves null, no line is counted, and
            // the final test refuses.
            no = no->Childrens().FindAnyNs(QString::fromLatin1(nome));
        }
        if (no) {
            const dfe::TFxXMLNodeList& filhos = no->Childrens();
            // conferidas is both the number matched and the index of the line expected next, which
            // is what enforces the order.
            for (int k = 0; k < filhos.Count() && conferidas < linhas.Count(); ++k) {
                const dfe::TFxXmlNode* f = filhos.ItemAt(k);
                if (f->LocalName() != QLatin1String("infCIOT"))
                    continue;
                const TinfCIOTCollectionItem& l = linhas.Items(conferidas);
                const dfe::TFxXmlNode* ciot = f->Childrens().FindAnyNs(QStringLiteral("CIOT"));
                const dfe::TFxXmlNode* docu = f->Childrens().FindAnyNs(
                    l.CNPJCPF.size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
                // The first mismatch ends the search: with two lines and a different second CIOT,
                // the count stays at 1 and 1 < 2 refuses.
                if (!ciot || !docu || ciot->Content() != l.CIOT || docu->Content() != l.CNPJCPF)
                    break;
                ++conferidas;
            }
        }
    } catch (const std::exception&) {
        // XML that cannot be read counts as no match, and since at least one line exists here, it
        // is refused below.
        conferidas = 0;
    }
    if (conferidas < linhas.Count())
        throw EAutorizacaoMDFe(msg::kCIOTForaDoXML);
}

}  // namespace transport
