#pragma once

#include <QByteArray>
#include <QString>

#include "dfe/report/core/fx_dfe_report.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"

// The printer base of the DANFSe as the component and its document list reach it: the
// settings of the printed document, the provider and taker blocks filled from the documents
// and the configured issuer, and the four print operations, which raise their own names here;
// the printer on the report layer overrides them. Component and printer point at each other;
// either one's end clears the other's link.

namespace nfse::library {

class TFxNFSeX;
class TNFSe;

// The provider block of the print.
struct TPrestadorConfig {
    QString RazaoSocial;
    QString NomeFantasia;
    QString InscricaoMunicipal;
    QString InscricaoEstadual;
    QString CNPJ;
    QString Endereco;
    QString Complemento;
    QString Municipio;
    QString UF;
    QString EMail;
    QString Fone;
    QString Logo;  // file name or the picture's bytes
    QString Numero;
    QString CEP;
    QString Bairro;
    QString CodigoMunicipio;
};

// The taker block of the print.
struct TTomadorConfig {
    QString InscricaoEstadual;
    QString InscricaoMunicipal;
    QString Fone;
    QString Endereco;
    QString Complemento;
    QString Email;
};

class TFxNFSeXDANFSeClass : public dfe::TFxDFeReport {
public:
    TFxNFSeXDANFSeClass() = default;
    ~TFxNFSeXDANFSeClass() override;

    TFxNFSeX* FxNFSe() const { return fxNFSe_; }
    // Links this printer to the component (and the component to it); nullptr unlinks.
    void SetFxNFSe(TFxNFSeX* value);

    // No document: every document of the component's list.
    virtual void VisualizarDANFSe(TNFSe* aNFSe = nullptr);
    virtual void ImprimirDANFSe(TNFSe* aNFSe = nullptr);
    // Writes the PDF to a file and names it in ArquivoPDF.
    virtual void ImprimirDANFSePDF(TNFSe* aNFSe = nullptr);
    virtual void ImprimirDANFSePDF(QByteArray& aStream, TNFSe* aNFSe = nullptr);

    // The provider block from the first document of the linked component's list, each field
    // falling back to the configured issuer's value when the document leaves it empty.
    void SetDadosPrestador();
    // The taker block: each field takes the document's value when that is not empty.
    void SetDadosTomador(const TNFSe& aNFSe);
    void SetDadosTomador(int aIndex);

    // The folder extended by the component's per-document sub-folders (date, model literal,
    // provider document and state registration of the first document).
    QString GetSeparadorPathPDF(const QString& aInitialPath) const override;

    TnfseSimNao Producao = TnfseSimNao::snSim;
    QString LogoNFSe;  // the authority's logo: file name or the picture's bytes
    QString Prefeitura;
    QString OutrasInformacaoesImp;
    bool FormatarNumeroDocumentoNFSe = true;
    QString Atividade;
    bool Cancelada = false;
    bool ImprimeCanhoto = false;
    TTipoDANFSE TipoDANFSE = TTipoDANFSE::tpGeral;
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    int TamanhoFonte = 6;
    TPrestadorConfig Prestador;
    TTomadorConfig Tomador;
    bool DataCompetenciaCompleta = false;

private:
    friend class TFxNFSeX;
    TFxNFSeX* fxNFSe_ = nullptr;
};

}  // namespace nfse::library
