/*
 * Turns the documents referenced by a CT-e into a flat list of type, issuer or key, and number,
 * then into two-column rows, memo lines and page ranges. The A4 and A5 collectors append to one
 * vector through shared helpers, and an entry's index in it decides the half of the row it prints
 * in. Order is therefore part of the result: adding, dropping or moving an entry shifts the ones
 * after it and can change labels that depend on the half. PreencherDocumentos pairs the finished
 * list into dataset rows, while the A4 titles are worked out separately from the same CT-e.
 */
#include "transport/cte/library/dacte/core/documentos_dacte.h"

#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

// Appends the previous documents issuer by issuer. Paper ones carry the issuer's CNPJ/CPF with
// "serie-nDoc", while electronic ones carry their key in the CNPJ/CPF column and leave the number
// empty.
void Anteriores(const TCTe& c, std::vector<TDocumentoDACTe>& out) {
    const auto& emissores = c.infCTeNorm().docAnt().emiDocAnt();
    for (int e = 0; e < emissores.Count(); ++e) {
        const auto& emi = emissores.Items(e);
        const QString doc = FormatarCNPJCPFDACTe(emi.CNPJCPF);
        for (int i = 0; i < emi.idDocAnt().Count(); ++i) {
            const auto& pap = emi.idDocAnt().Items(i).idDocAntPap();
            for (int p = 0; p < pap.Count(); ++p) {
                out.push_back({TipoDocumentoAnteriorToDescricao(pap.Items(p).tpDoc), doc,
                               pap.Items(p).serie + '-' + pap.Items(p).nDoc});
            }
        }
        // A second pass over the same entries puts all the paper documents of an issuer before its
        // electronic ones, even when they come from different entries.
        for (int i = 0; i < emi.idDocAnt().Count(); ++i) {
            const auto& ele = emi.idDocAnt().Items(i).idDocAntEle();
            for (int k = 0; k < ele.Count(); ++k) {
                // The layout version decides which field holds the key: chCTe from 3.00 on, chave
                // before it. The other field is not consulted, even when the chosen one is empty.
                const QString chave =
                    c.infCTe().versao >= 3 ? ele.Items(k).chCTe : ele.Items(k).chave;
                out.push_back({QStringLiteral("CT-E"), ChaveEmGrupos(chave), QString()});
            }
        }
    }
}

}  // namespace

// Offset 25 skips state (2), year and month (4), CNPJ (14), model (2) and series (3). In
// 3526021122233300018155001 000000001 1123456780 the nine characters after it are 000000001.
QString NumeroDaChave(const QString& chave) {
    return dfe::util::ExtrairChaveDoId(chave).mid(25, 9);
}

QString ChaveEmGrupos(const QString& chave) {
    return dfe::util::FormatarChaveAcesso(chave);
}

namespace {

// How a layout lists the other documents: the caption before a declaration's number, how much
// of another document's description it keeps, and whether a CF-e SAT or an NFC-e keeps a blank
// half-row instead of its own line.
struct TListaOutros {
    const char* declaracao;
    // Counted in characters after trimming; the " Doc.: " and the number that follow are not part
    // of the limit.
    int descricao;
    bool satEmBranco;
};

const TListaOutros kOutrosA4{"N. Doc.: ", 25, false};
const TListaOutros kOutrosA5{"Declaração Doc.: ", 20, true};

// The paper invoices: series and number under the sender's document.
void NotasFiscais(const TCTe& c, const QString& rem, std::vector<TDocumentoDACTe>& out) {
    const auto& nf = c.infCTeNorm().infDoc().infNF();
    for (int i = 0; i < nf.Count(); ++i) {
        out.push_back({QStringLiteral("NF"), rem, nf.Items(i).serie + '-' + nf.Items(i).nDoc});
    }
}

// The NF-e of a list: the number and the key in groups.
void NFe(const TInfNFeCollection& lista, std::vector<TDocumentoDACTe>& out) {
    for (int i = 0; i < lista.Count(); ++i) {
        const QString k = lista.Items(i).chave;
        out.push_back({QStringLiteral("NF-E ") + NumeroDaChave(k), ChaveEmGrupos(k), QString()});
    }
}

// Appends one entry for each item, blank ones included, so the half an item falls in depends on
// everything already in `out`.
void Outros(const TCTe& c, const QString& rem, const TListaOutros& lista,
            std::vector<TDocumentoDACTe>& out) {
    const auto& outros = c.infCTeNorm().infDoc().infOutros();
    for (int i = 0; i < outros.Count(); ++i) {
        const auto& o = outros.Items(i);
        const bool sat = o.tpDoc == TTipoDocumento::tdCFeSAT;
        // Decided before the switch, so with satEmBranco set the CF-e SAT and NFC-e cases below
        // are not reached.
        if (lista.satEmBranco && (sat || o.tpDoc == TTipoDocumento::tdNFCe)) {
            out.push_back({});  // the half-row is used and stays blank
            continue;
        }
        switch (o.tpDoc) {
            case TTipoDocumento::tdDeclaracao:
                out.push_back(
                    {QStringLiteral("DECLAR"), rem, QString::fromUtf8(lista.declaracao) + o.nDoc});
                break;
            case TTipoDocumento::tdDutoviario:
                out.push_back(
                    {QStringLiteral("DUTO"), rem, QStringLiteral("Dutoviário Doc.: ") + o.nDoc});
                break;
            case TTipoDocumento::tdCFeSAT:
                out.push_back(
                    {QStringLiteral("CF-e SAT "), rem, QStringLiteral("CF-e SAT.: ") + o.nDoc});
                break;
            case TTipoDocumento::tdNFCe: {
                // An NFC-e has its key in the free description, so surrounding spaces must go
                // before the number is cut out by position.
                const QString k = o.descOutros.trimmed();
                // Read before the push: an even size means the new entry goes to the left half.
                // The seventh entry (size 6) is labelled "NFC-e ", the eighth "NFC-E ".
                const bool esquerda = out.size() % 2 == 0;
                out.push_back({(esquerda ? QStringLiteral("NFC-e ") : QStringLiteral("NFC-E ")) +
                                   NumeroDaChave(k),
                               ChaveEmGrupos(k), QString()});
                break;
            }
            default:
                out.push_back({QStringLiteral("Outros"), rem,
                               o.descOutros.trimmed().left(lista.descricao) +
                                   QStringLiteral(" Doc.: ") + o.nDoc});
                break;
        }
    }
}

}  // namespace

// Starts from the default titles and lets later rules override earlier ones. Keys replace the
// first title and blank the second; other documents, tested last, bring back "CNPJ/CPF EMITENTE"
// but keep the second blank, even when keys are listed too.
TTitulosDocumentos TitulosDocumentosA4(const TCTe& c) {
    TTitulosDocumentos t;
    const auto& doc = c.infCTeNorm().infDoc();
    const bool anteriores = c.infCTeNorm().docAnt().emiDocAnt().Count() > 0;
    if (doc.infNF().Count() > 0 || anteriores) {
        t = TTitulosDocumentos{};
    }
    bool chave;
    if (CTeSimplificado(c)) {
        // The first item speaks for all of them. The count is tested first because a simplified
        // CT-e may have no items, and Items(0) would then not exist.
        chave = c.det().Count() > 0 &&
                (c.det().Items(0).infNFe().Count() > 0 || c.det().Items(0).infdocAnt().Count() > 0);
        if (chave) {
            t.cnpjcpf = QStringLiteral("CHAVE DA NF-e");
            t.documento.clear();
        }
    } else {
        chave = doc.infNFe().Count() > 0 || anteriores || doc.infDCe().Count() > 0;
        if (chave) {
            t.cnpjcpf = QStringLiteral("CHAVE DO DF-e");
            t.documento.clear();
        }
    }
    if (doc.infOutros().Count() > 0) {
        t.cnpjcpf = QStringLiteral("CNPJ/CPF EMITENTE");
        t.documento.clear();
    }
    return t;
}

// Collects in a fixed order: paper invoices, DC-e, NF-e, other documents, previous documents,
// multimodal keys. The NFC-e and multimodal labels depend on the position reached, so a new group
// must be placed with that in mind.
std::vector<TDocumentoDACTe> ColetarDocumentosA4(const TCTe& c) {
    std::vector<TDocumentoDACTe> out;
    const auto& doc = c.infCTeNorm().infDoc();
    const QString rem = FormatarCNPJCPFDACTe(c.rem().CNPJCPF);
    NotasFiscais(c, rem, out);
    for (int i = 0; i < doc.infDCe().Count(); ++i) {
        const QString k = doc.infDCe().Items(i).chave;
        out.push_back({QStringLiteral("DC-E ") + NumeroDaChave(k), ChaveEmGrupos(k), QString()});
    }
    // A simplified CT-e keeps its NF-e under each item, and those of infDoc are not read for it.
    if (CTeSimplificado(c)) {
        for (int d = 0; d < c.det().Count(); ++d) {
            NFe(c.det().Items(d).infNFe(), out);
        }
    } else {
        NFe(doc.infNFe(), out);
    }
    Outros(c, rem, kOutrosA4, out);
    Anteriores(c, out);
    const auto& multimodal = c.infCTeNorm().infServVinc().infCTeMultimodal();
    for (int i = 0; i < multimodal.Count(); ++i) {
        // The label follows the half, as for an NFC-e: "CTE-E" on the left, "CT-E" on the right.
        const bool esquerda = out.size() % 2 == 0;
        out.push_back({esquerda ? QStringLiteral("CTE-E") : QStringLiteral("CT-E"),
                       ChaveEmGrupos(multimodal.Items(i).chCTeMultimodal), QString()});
    }
    return out;
}

// A shorter list than the A4: DC-e, the NF-e of simplified items and multimodal keys are not
// collected.
std::vector<TDocumentoDACTe> ColetarDocumentosA5(const TCTe& c) {
    std::vector<TDocumentoDACTe> out;
    const QString rem = FormatarCNPJCPFDACTe(c.rem().CNPJCPF);
    NotasFiscais(c, rem, out);
    NFe(c.infCTeNorm().infDoc().infNFe(), out);
    Outros(c, rem, kOutrosA5, out);
    Anteriores(c, out);
    return out;
}

// PreencherDocumentos fills rows by position, so this column order and its AppendRow must change
// together.
std::shared_ptr<platform::report::ReportDataset> NovoDatasetDocumentos() {
    return std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("cdsDocumentos"),
        QStringList{QStringLiteral("TIPO_1"), QStringLiteral("CNPJCPF_1"),
                    QStringLiteral("DOCUMENTO_1"), QStringLiteral("TIPO_2"),
                    QStringLiteral("CNPJCPF_2"), QStringLiteral("DOCUMENTO_2")});
}

// Replaces the rows already there. Five documents make three rows, the last with an empty right
// half.
void PreencherDocumentos(platform::report::ReportDataset& cds,
                         const std::vector<TDocumentoDACTe>& documentos) {
    cds.Clear();
    for (size_t i = 0; i < documentos.size(); i += 2) {
        const TDocumentoDACTe& a = documentos[i];
        const TDocumentoDACTe b = i + 1 < documentos.size() ? documentos[i + 1] : TDocumentoDACTe{};
        // The cuts leave room for the longest numbered label, "NFC-E 000000002" (15), and for a
        // key in groups (44 digits and 10 spaces, 54).
        cds.AppendRow({a.tipo.left(15), a.cnpjcpf.left(70), a.documento.left(43), b.tipo.left(15),
                       b.cnpjcpf.left(70), b.documento.left(43)});
    }
}

QString LinhaDocumentoA4(const QString& tipo, const QString& cnpjcpf, const QString& documento) {
    // A half without a type but with a document (a bill of lading) still prints.
    if (tipo.isEmpty() && cnpjcpf.isEmpty() && documento.isEmpty()) {
        return QString();
    }
    // A formatted CNPJ has 18 characters and a CPF 14, so both get a 20-wide column; a key in
    // groups fills 54.
    const int largura = cnpjcpf.size() < 19 ? 20 : 54;
    // The `true` also cuts longer text, so the columns after it stay aligned in a fixed-pitch
    // font.
    return tipo.leftJustified(33, ' ', true) + cnpjcpf.leftJustified(largura, ' ', true) +
           documento;
}

// Each pair is a first row and a count. 120 rows give (0, 10), (10, 59) and (69, 51); exactly 10
// rows give one page.
std::vector<std::pair<int, int>> PaginasDocumentosA4(int linhas) {
    std::vector<std::pair<int, int>> paginas;
    if (linhas <= 0) {
        // Without rows there is still one empty range, so the result has at least one page.
        paginas.emplace_back(0, 0);
        return paginas;
    }
    int inicio = 0;
    int tamanho = kLinhasPrimeiraPagina;
    while (inicio < linhas) {
        const int n = std::min(tamanho, linhas - inicio);
        paginas.emplace_back(inicio, n);
        inicio += n;
        tamanho = kLinhasContinuacao;
    }
    return paginas;
}

}  // namespace transport::cte
