#pragma once

#include <QString>

#include "dfe/webservice/core/dist_dfe.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/shared/webservice/core/distribuicao_transporte.h"

// The national distribution of CT-e documents and events for a CNPJ or CPF, by last NSU or by
// one NSU: the request (distDFeInt inside cteDadosMsg) and the reply with its documents
// decompressed by the fiscal core; each processed CT-e (of any kind) and processed CT-e event
// saved in the download folders under a name of its key's or event Id's shape.

namespace transport::cte {

class TConhecimentos;

// The CT-e's names for the distributions of the transport families.
struct TFamiliaDistribuicaoCTe : TFamiliaWebServiceCTe {
    static constexpr const char* kOperacao = "cteDistDFeInteresse";
    static constexpr dfe::TSchemaDFe kEsquemaEvento = dfe::TSchemaDFe::schprocEventoCTe;
    static constexpr bool kNomeDoUltimoItem = true;
    static constexpr bool kEventoSoComSalvarEvento = false;
    // Any kind of processed CT-e.
    static bool Documento(dfe::TSchemaDFe s);
    static QString NomeDoItem(const dfe::TdocZipCollectionItem& item);
    template <class Arquivos>
    static bool PastaPorEmissao(const Arquivos& a) {
        return a.EmissaoPathCTe;
    }
};

class TDistribuicaoDFe
    : public webservice::TDistribuicaoTransporte<TCTeWebService, TFamiliaDistribuicaoCTe> {
public:
    explicit TDistribuicaoDFe(TFxCTe* owner)
        : TDistribuicaoTransporte(owner, TStatusFxCTe::stCTeDistDFeInt,
                                  TLayOutCTe::LayCTeDistDFeInt) {
        NomearServico("CTeDistribuicaoDFe", "/cteDistDFeInteresse");
    }
    QString ClassName() const override { return QStringLiteral("TDistribuicaoDFe"); }

    int cUFAutor = 0;
    QString chCTe;

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
};

}  // namespace transport::cte
