#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/config/core/configuracoes.h"
#include "dfe/config/core/grupo_campos.h"
#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"

// The settings of the NF-e component: the core's, with NF-e general settings (model, layout,
// NFC-e security code, QR-code version, writer switches) and NF-e file settings (the folders of
// documents, voidings and events), kept in the INI section "NFe".

namespace dfe::nfe {

class TGeralConfNFe : public dfe::TGrupoComCampos<TGeralConfNFe, dfe::TGeralConf> {
public:
    using TGrupoComCampos::TGrupoComCampos;

    TModeloDF ModeloDF() const { return modeloDF_; }
    void SetModeloDF(TModeloDF value);
    int ModeloDFCodigo() const { return modeloDFCodigo_; }  // 55 or 65, follows ModeloDF
    TVersaoDF VersaoDF() const { return versaoDF_; }
    void SetVersaoDF(TVersaoDF value) { versaoDF_ = value; }
    bool AtualizarXMLCancelado = false;
    // The NFC-e security-code id: six digits once set; a value that is not a number raises
    // EFxNFeException and leaves the stored id.
    QString IdCSC() const { return idCSC_; }
    void SetIdCSC(const QString& value);
    // The NFC-e security code (a secret: never logged; in the INI only encrypted), trimmed.
    QString CSC() const { return csc_; }
    void SetCSC(const QString& value);
    TVersaoQrCode VersaoQRCode = TVersaoQrCode::veqr200;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
    TGerargIBSCBSEgTribSN GerargIBSCBSEgTribSN = TGerargIBSCBSEgTribSN::fggSomentegIBSCBS;

private:
    // The NF-e keys of the group, in file order (after the core's).
    friend class dfe::TGrupoComCampos<TGeralConfNFe, dfe::TGeralConf>;
    static const std::vector<ini::TCampo<TGeralConfNFe>>& Campos();
    TModeloDF modeloDF_ = TModeloDF::moNFe;
    int modeloDFCodigo_ = 55;
    TVersaoDF versaoDF_ = TVersaoDF::ve400;
    QString idCSC_;
    QString csc_;
};

class TArquivosConfNFe : public dfe::TGrupoComCampos<TArquivosConfNFe, dfe::TArquivosConf> {
public:
    using TGrupoComCampos::TGrupoComCampos;

    // The folder of a document's XML: "NFe" for model 55, "NFCe" for 65, the component's model
    // for 0, as literal and model levels below PathNFe; created when missing.
    QString GetPathNFe(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                       const QString& ie = QString(), int modelo = 0);
    // The folder of voiding XML (literal "Inu", the current date) below PathInu.
    QString GetPathInu(const QString& cnpj = QString(), const QString& ie = QString(),
                       const QString& aModelo = QString());
    // The folder of event XML (literal "Evento") below PathEvento, with a level named after the
    // event type when AdicionarLiteral is on.
    QString GetPathEvento(TFxTipoEvento tipoEvento, const QString& cnpj = QString(),
                          const QString& ie = QString(), const QDateTime& data = QDateTime());

    bool EmissaoPathNFe = false;  // date levels follow the issue date, not today
    bool SalvarEvento = false;
    bool SalvarApenasNFeProcessadas = false;
    bool NormatizarMunicipios = false;
    QString PathNFe, PathInu, PathEvento, PathArquivoMunicipios;

private:
    friend class dfe::TGrupoComCampos<TArquivosConfNFe, dfe::TArquivosConf>;
    static const std::vector<ini::TCampo<TArquivosConfNFe>>& Campos();
};

class TConfiguracoesNFe : public TConfiguracoes {
public:
    explicit TConfiguracoesNFe(TDonoConfiguracoes* owner);

    TGeralConfNFe& Geral() { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }
    const TGeralConfNFe& Geral() const {
        return static_cast<const TGeralConfNFe&>(TConfiguracoes::Geral());
    }
    TArquivosConfNFe& Arquivos() {
        return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos());
    }
    const TArquivosConfNFe& Arquivos() const {
        return static_cast<const TArquivosConfNFe&>(TConfiguracoes::Arquivos());
    }

protected:
    std::unique_ptr<TGeralConf> CreateGeralConf() override;
    std::unique_ptr<TWebServicesConf> CreateWebServicesConf() override;
    std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
};

}  // namespace dfe::nfe
