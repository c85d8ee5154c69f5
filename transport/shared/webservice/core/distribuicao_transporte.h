#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

#include "dfe/webservice/core/dist_dfe.h"

// What the national distributions of the transport documents (CT-e, MDF-e) share on a family's
// request frame (Base): the query's fields, the reading of the answer with its documents
// decompressed by the fiscal core, a document the core refused logged and passed over, a
// document from outside kept only when the external check of its signature passes, the files
// saved in the download folders, and the log and failure lines. The family's description F
// names:
//   Componente, Lista               the family's component and its document list
//   kSigla                          the document's name for the core's reader ("CTe")
//   kOperacao                       the operation: the body element; its answer's element is
//                                   the operation's name and "Result"
//   kEsquemaEvento                  the processed event's schema
//   Documento(schema)               whether an item is a processed document of the family
//   NomeDoItem(item)                the file name of an item, empty for one not to be saved
//   PastaPorEmissao(arquivos)       whether the dated folders follow the document's date
//   kNomeDoUltimoItem               whether NomeArq is the last item's (empty when it was passed
//                                   over) rather than the last saved one's
//   kEventoSoComSalvarEvento        whether an event is written only with SalvarEvento
// The members are defined in distribuicao_transporte_impl.h, instantiated by the family.

namespace transport::webservice {

template <class Base, class F>
class TDistribuicaoTransporte : public Base {
public:
    // The family's status and layout of the distribution.
    TDistribuicaoTransporte(typename F::Componente* owner, typename Base::TStatusFamilia status,
                            typename Base::TLayoutFamilia layout);
    ~TDistribuicaoTransporte() override;
    // The operation's element as the body, the file prefixes, a new reader and no files; the
    // query fields survive.
    void Clear() override;

    QString CNPJCPF, ultNSU, NSU;
    QString NomeArq() const { return nomeArq_; }
    const QStringList& ListaArqs() const { return listaArqs_; }
    dfe::TRetDistDFeInt& retDistDFeInt() { return *retorno_; }

protected:
    // The request: distDFeInt inside the family's message element (kCorpo), in the configured
    // environment, by the last NSU, one NSU or the key (consCh<sigla>), and the author's state
    // when comUFAutor.
    void DefinirPedido(const QString& chave, bool comUFAutor, int cUFAutor);
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;

private:
    QString PastaDocumentoDistribuido(const dfe::TdocZipCollectionItem& item) const;

    QString nomeArq_;
    QStringList listaArqs_;
    std::unique_ptr<dfe::TRetDistDFeInt> retorno_;
};

}  // namespace transport::webservice
