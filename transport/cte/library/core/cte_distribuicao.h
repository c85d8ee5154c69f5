#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/webservice/core/dist_dfe.h"
#include "transport/cte/library/core/cte_webservice.h"

// The national distribution of CT-e documents and events for a CNPJ or CPF, by last NSU or by
// one NSU: the request (distDFeInt inside cteDadosMsg) and the reply with its documents
// decompressed by the fiscal core; each processed CT-e (of any kind) and processed CT-e event
// saved in the download folders under a name of its key's or event Id's shape.

namespace transport::cte {

class TDistribuicaoDFe : public TCTeWebService {
public:
    explicit TDistribuicaoDFe(TFxCTe* owner);
    ~TDistribuicaoDFe() override;
    QString ClassName() const override { return QStringLiteral("TDistribuicaoDFe"); }
    // The query fields survive.
    void Clear() override;

    int cUFAutor = 0;
    QString CNPJCPF, ultNSU, NSU, chCTe;
    QString NomeArq() const { return nomeArq_; }
    const QStringList& ListaArqs() const { return listaArqs_; }
    dfe::TRetDistDFeInt& retDistDFeInt() { return *retorno_; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;

private:
    // The file name of a delivered item, empty for an item not to be saved.
    static QString NomeDoItem(const dfe::TdocZipCollectionItem& item);
    QString PastaDocumentoDistribuido(const dfe::TdocZipCollectionItem& item) const;

    QString nomeArq_;
    QStringList listaArqs_;
    std::unique_ptr<dfe::TRetDistDFeInt> retorno_;
};

}  // namespace transport::cte
