#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include "dfe/webservice/core/dfe_comum.h"

// An authority's protocol given to a loaded document, as every family of the transport documents
// takes it (the CT-e, the MDF-e): the protocol's data in the document's processed record, the
// digests compared exactly (Base64 is case-sensitive), and for an authorisation the processed
// document (the document plus the protocol as the authority sent it) made the document's XML and
// saved where the file settings say. And the names of files an answer gives, used only in the
// layout's shape.

namespace dfe {

// The processed document of a document's text and the protocol text, in its wrapper (grupo, with
// the family's namespace), made the document's XML. False, with the document unchanged, when it
// cannot be built.
template <class Documento>
bool MontarProcessado(Documento& doc, const QString& versaoServico, const QString& nameSpace,
                      const QString& grupo, const QString& elemento, const QString& xmlDocumento,
                      const QString& xmlProtocolo) {
    TProcDFe montador(versaoServico, QStringLiteral("xmlns=\"") + nameSpace + QLatin1Char('"'),
                      grupo, elemento);
    montador.XML_DFe = xmlDocumento;
    montador.XML_prot = xmlProtocolo;
    const QString processado = montador.GerarXML();
    if (processado.isEmpty())
        return false;
    doc.SetXMLOriginal(processado);
    return true;
}

// With Arquivos.Salvar (and, with apenasProcessados, only a processed document): the file the
// document was loaded from, when it exists, gets the new XML; the document is saved under its own
// name when that is another file.
template <class Componente, class Documento>
void SalvarProcessado(Componente& componente, Documento& doc, bool apenasProcessados) {
    if (!componente.Configuracoes().Arquivos().Salvar || (apenasProcessados && !doc.Processado()))
        return;
    if (!doc.NomeArq.isEmpty() && QFileInfo::exists(doc.NomeArq))
        componente.Gravar(doc.NomeArq, doc.XMLOriginal());
    if (QFileInfo(doc.NomeArq).absoluteFilePath() !=
        QFileInfo(doc.CalcularNomeArquivoCompleto()).absoluteFilePath())
        doc.GravarXML();
}

// The first loaded document of the protocol's key (none: nothing happens, null returned). With
// validarDigest, a digest other than the document's (assinatura(doc).DigestValue) raises Excecao
// "DigestValue do documento <key> não confere." with the document unchanged; the protocol's data
// go into processo(doc), and for a processed status anexar(doc) builds and saves the processed
// document.
template <class Excecao, class Lista, class Assinatura, class Processo, class Processado,
          class Anexar>
auto AnexarProtocolo(Lista& documentos, const TProtDFeCollectionItem& prot, bool validarDigest,
                     Assinatura assinatura, Processo processo, Processado processado, Anexar anexar)
    -> decltype(&documentos.Items(0)) {
    const QString chave = DesdePrimeirosDigitos(prot.chDFe);
    decltype(&documentos.Items(0)) doc = nullptr;
    for (int i = 0; i < documentos.Count() && !doc; ++i)
        if (documentos.Items(i).NumID() == chave)
            doc = &documentos.Items(i);
    if (!doc)
        return nullptr;
    if (validarDigest && !prot.digVal.isEmpty() && prot.digVal != assinatura(*doc).DigestValue)
        throw Excecao(QStringLiteral("DigestValue do documento ") + doc->NumID() +
                      QStringLiteral(" não confere."));
    processo(*doc).LerProtocolo(prot);
    if (processado(prot.cStat))
        anexar(*doc);
    return doc;
}

// The name an event's processed text gives its file: the `tamanho` digits that begin six
// characters after its first "Id=" (behind the quote and the "ID" of the value: code, key and
// sequence); empty when they are not that many digits, so no file is written; the current time
// as yyyyMMddHHmmss when there is no "Id=".
QString NomeArquivoDoIdEvento(const QString& xml, int tamanho);

// A key from an answer names a file only in the access key's shape (44 digits, check digit).
bool ChaveDeArquivo(const QString& chave);

}  // namespace dfe
