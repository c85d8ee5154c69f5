#include "transport/cte/library/core/cte_protocolo.h"

#include <QFileInfo>

#include "dfe/util/core/dfe_util.h"
#include "dfe/util/core/texto_xml.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/fx_cte.h"

namespace transport::cte {

namespace {

struct TagsProcessado {
    const char* grupo;
    const char* documento;
};

// The processed-document wrapper of each model, as the published schemas name it.
TagsProcessado TagsDoModelo(TModeloCTe modelo) {
    switch (modelo) {
        case TModeloCTe::moCTeOS:
            return {"cteOSProc", "CTeOS"};
        case TModeloCTe::moCTeSimp:
            return {"cteSimpProc", "CTeSimp"};
        case TModeloCTe::moGTVe:
            return {"GTVeProc", "GTVe"};
        default:
            return {"cteProc", "CTe"};
    }
}

}  // namespace

bool MontarProcessadoCTe(TFxCTe& cte, Conhecimento& doc, const QString& versaoServico,
                         const QString& xmlProtocolo) {
    const TagsProcessado t = TagsDoModelo(cte.Configuracoes().Geral().ModeloDF());
    dfe::TProcDFe montador(versaoServico,
                           QStringLiteral("xmlns=\"") + cte.GetNameSpaceURI() + QLatin1Char('"'),
                           QString::fromLatin1(t.grupo), QString::fromLatin1(t.documento));
    montador.XML_DFe = dfe::util::RemoverDeclaracaoXML(doc.XMLAssinado());
    montador.XML_prot = xmlProtocolo;
    const QString processado = montador.GerarXML();
    if (processado.isEmpty())
        return false;
    doc.SetXMLOriginal(processado);
    return true;
}

void SalvarProcessadoCTe(TFxCTe& cte, Conhecimento& doc) {
    const auto& a = cte.Configuracoes().Arquivos();
    if (!a.Salvar || (a.SalvarApenasCTeProcessados && !doc.Processado()))
        return;
    if (!doc.NomeArq.isEmpty() && QFileInfo::exists(doc.NomeArq))
        cte.Gravar(doc.NomeArq, doc.XMLOriginal());
    if (QFileInfo(doc.NomeArq).absoluteFilePath() !=
        QFileInfo(doc.CalcularNomeArquivoCompleto()).absoluteFilePath())
        doc.GravarXML();
}

Conhecimento* AnexarProtocoloCTe(TFxCTe& cte, TConhecimentos& documentos,
                                 const dfe::TProtDFeCollectionItem& prot,
                                 const QString& versaoServico) {
    const QString chave = dfe::DesdePrimeirosDigitos(prot.chDFe);
    Conhecimento* doc = nullptr;
    for (int i = 0; i < documentos.Count() && !doc; ++i)
        if (documentos.Items(i).NumID() == chave)
            doc = &documentos.Items(i);
    if (!doc)
        return nullptr;
    TCTe& c = doc->CTe();
    // Base64 is case-sensitive: the digests are compared as they are.
    if (cte.Configuracoes().Geral().ValidarDigest && !prot.digVal.isEmpty() &&
        prot.digVal != c.signature().DigestValue)
        throw EFxCTeException(QStringLiteral("DigestValue do documento ") + doc->NumID() +
                              QStringLiteral(" não confere."));
    c.procCTe().LerProtocolo(prot);
    if (TFxCTe::cStatProcessado(prot.cStat) &&
        MontarProcessadoCTe(cte, *doc, versaoServico, prot.XMLprotDFe))
        SalvarProcessadoCTe(cte, *doc);
    return doc;
}

}  // namespace transport::cte
