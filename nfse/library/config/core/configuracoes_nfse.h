#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "dfe/config/core/configuracoes.h"
#include "nfse/library/config/core/config_geral.h"
#include "nfse/library/config/core/emitente_nfse.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"
#include "platform/base/mem_ini_file.h"

// The settings of the NFS-e component: the core's, with the issuing city (whose lookup in the
// services table settles the provider, its version and its own-interface flag), the issuer and
// its web-service credentials, and the NFS-e folders, kept in the INI section "NFSe". The four
// credentials (password, secret phrase, access and authorisation keys) go to INI files only
// encrypted with ChaveCryptINI (not at all while that key is empty) and are never logged.

namespace nfse::library {

// The holders, by CNPJ, whose certificate signs for the national NFS-e environment, as the
// program ships them. The service's published documentation names none, so the list is empty
// and the configuration adds them (TGeralConfNFSe::TitularesAutoridade); an NFS-e signed by
// another holder counts only once the national service's own answer confirms it.
const QStringList& TitularesAutoridadeNacional();
// The CNPJs of a list separated by ";" or ",", as digits; an entry without 14 digits is left out.
QStringList ListaDeCNPJs(const QString& lista);

class TDonoConfiguracoesNFSe;
class IFxNFSeXProvider;

// The services text parsed: one parse shared while the text stays the same (the city lookup
// and every provider's address loading read the same table).
std::shared_ptr<const platform::base::TMemIniFile> TabelaServicos(const QStringList& linhas);

class TGeralConfNFSe : public dfe::TGeralConf {
public:
    using dfe::TGeralConf::TGeralConf;
    // The core's settings, then the NFS-e ones, the issuer, and last the city code through its
    // setter: a non-zero code runs the lookup with the copied settings.
    void Assign(const dfe::TGeralConf& source) override;
    void GravarIni(platform::base::TIniFile& ini) const override;
    void LerIni(const platform::base::TIniFile& ini) override;

    // The services table as the last lookup parsed it.
    const platform::base::TMemIniFile& PIniParams() const { return *pIniParams_; }
    int CodigoMunicipio() const { return codigoMunicipio_; }
    // Stores the code; a non-zero one then runs LerParamsMunicipio.
    void SetCodigoMunicipio(int value);
    // The city lookup: name, state, provider, version and own-interface flag from the services
    // table, then the component selects the provider. Raises EFxNFSeException for a city
    // without provider (outside the national layout) and for an unknown provider, leaving
    // the earlier provider in place. Does nothing without an NFS-e owner.
    void LerParamsMunicipio();

    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    TVersaoNFSe Versao() const { return versao_; }
    // With a provider: stored when the provider supports it (ve100 otherwise), then the
    // provider's AlteraVersao; without one, stored as given.
    void SetVersao(TVersaoNFSe value);
    QString xProvedor() const { return xProvedor_; }
    QString xMunicipio() const { return xMunicipio_; }
    QString xUF() const { return xUF_; }
    QString CNPJPrefeitura;
    bool ConsultaLoteAposEnvio = true;
    bool ConsultaAposCancelar = true;
    TEmitenteConfNFSe Emitente;
    bool MontarPathSchema = true;
    TLayout Layout() const { return layout_; }
    TLayoutNFSe LayoutNFSe = TLayoutNFSe::lnfsProvedor;
    TAssinaturas Assinaturas = TAssinaturas::taConfigProvedor;
    // Filled by the component from the selected provider.
    TAutenticacao Autenticacao;
    TServicosDispobilizados ServicosDisponibilizados;
    TFormatoDiscriminacao FormDiscriminacao = TFormatoDiscriminacao::fdNenhum;
    TParticularidades Particularidades;
    bool APIPropria() const { return apiPropria_; }
    void SetAPIPropria(bool aValor) { apiPropria_ = aValor; }
    bool GerarTodasSecoes = false;
    bool Documentar = false;
    // CNPJs (digits) of holders whose certificate signs for the national environment, beside
    // the shipped ones (TitularesAutoridadeNacional).
    QStringList TitularesAutoridade;

private:
    // The NFS-e keys of the group, in file order (after the core's).
    static const std::vector<dfe::ini::TCampo<TGeralConfNFSe>>& CamposNFSe();
    TDonoConfiguracoesNFSe* Dono() const;

    std::shared_ptr<const platform::base::TMemIniFile> pIniParams_ =
        std::make_shared<platform::base::TMemIniFile>();
    int codigoMunicipio_ = 0;
    TVersaoNFSe versao_ = TVersaoNFSe::ve100;
    QString xProvedor_, xMunicipio_, xUF_;
    TLayout layout_ = TLayout::loABRASF;
    bool apiPropria_ = false;
};

class TArquivosConfNFSe : public dfe::TArquivosConf {
public:
    using dfe::TArquivosConf::TArquivosConf;
    // The core's settings, then the NFS-e folders and switches, TabServicosExt through its
    // setter; IniTabServicos stays.
    void Assign(const dfe::TArquivosConf& source) override;
    void GravarIni(platform::base::TIniFile& ini) const override;
    void LerIni(const platform::base::TIniFile& ini) override;

    // The folder of each kind of document (created when missing): below its own folder with
    // the kind's literal, or, when that folder is empty, the general NFS-e folder (GetPathGer)
    // followed by the literal.
    QString GetPathNFSe(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                        const QString& ie = QString());
    QString GetPathRPS(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                       const QString& ie = QString());
    QString GetPathCan(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                       const QString& ie = QString());
    // The events sit below the NFS-e folder ("Eventos").
    QString GetPathEvento(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                          const QString& ie = QString());
    QString GetPathGer(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                       const QString& ie = QString());

    bool EmissaoPathNFSe = false;
    QString PathGer, PathRPS, PathNFSe, PathCan;
    bool NomeLongoNFSe = false;
    bool TabServicosExt() const { return tabServicosExt_; }
    // Stores the flag and copies it into the provider's general parameters when there is one.
    void SetTabServicosExt(bool value);
    // Empty: the program's folder followed by "TabServicos.ini", stored at the first read.
    QString IniTabServicos() const;
    void SetIniTabServicos(const QString& value) { iniTabServicos_ = value; }

private:
    static const std::vector<dfe::ini::TCampo<TArquivosConfNFSe>>& CamposNFSe();
    QString Pasta(const QString& propria, const QString& literal, const QDateTime& data,
                  const QString& cnpj, const QString& ie);
    bool tabServicosExt_ = false;
    mutable QString iniTabServicos_;
};

class TConfiguracoesNFSe : public dfe::TConfiguracoes {
public:
    // The owner is the NFS-e component (it implements TDonoConfiguracoesNFSe too).
    explicit TConfiguracoesNFSe(dfe::TDonoConfiguracoes* owner);

    // Files, general, web-service and certificate settings, in this order; not the
    // technician's.
    void Assign(const dfe::TConfiguracoes& source) override;

    TGeralConfNFSe& Geral() { return static_cast<TGeralConfNFSe&>(TConfiguracoes::Geral()); }
    const TGeralConfNFSe& Geral() const {
        return static_cast<const TGeralConfNFSe&>(TConfiguracoes::Geral());
    }
    TArquivosConfNFSe& Arquivos() {
        return static_cast<TArquivosConfNFSe&>(TConfiguracoes::Arquivos());
    }
    const TArquivosConfNFSe& Arquivos() const {
        return static_cast<const TArquivosConfNFSe&>(TConfiguracoes::Arquivos());
    }

protected:
    std::unique_ptr<dfe::TGeralConf> CreateGeralConf() override;
    std::unique_ptr<dfe::TWebServicesConf> CreateWebServicesConf() override;
    std::unique_ptr<dfe::TArquivosConf> CreateArquivosConf() override;
};

}  // namespace nfse::library
