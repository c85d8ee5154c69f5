#pragma once

#include <QString>
#include <vector>

#include "dfe/config/core/configuracoes.h"
#include "dfe/config/core/grupo_campos.h"
#include "platform/base/date_time.h"
#include "transport/ciot/library/conversions/core/conversao_ciot.h"

// The settings of the CIOT component: the core's, with the integrator, the layout version and
// the integrator's credentials, and the CIOT folder, kept in the INI section "CIOT". The password
// and the integrator hash go to INI files only encrypted with ChaveCryptINI (not at all while
// that key is empty) and are never logged.

namespace transport::ciot {

class TGeralConfCIOT : public dfe::TGrupoComCampos<TGeralConfCIOT, dfe::TGeralConf> {
public:
    using TGrupoComCampos::TGrupoComCampos;
    // Assign copies the core's settings and VersaoDF; the integrator and its credentials stay.
    // On reading, keys missing, an ordinal outside its enumeration and a secret that does not
    // decrypt with this installation's key leave the current value.

    TCIOTIntegradora Integradora = TCIOTIntegradora::ieFrete;
    TVersaoCIOT VersaoDF = TVersaoCIOT::ve500;
    QString Usuario;
    QString Senha;
    QString CNPJEmitente;
    QString HashIntegrador;

private:
    // The CIOT keys of the group, in file order (after the core's).
    friend class dfe::TGrupoComCampos<TGeralConfCIOT, dfe::TGeralConf>;
    static const std::vector<dfe::ini::TCampo<TGeralConfCIOT>>& Campos();
};

class TArquivosConfCIOT : public dfe::TGrupoComCampos<TArquivosConfCIOT, dfe::TArquivosConf> {
public:
    using TGrupoComCampos::TGrupoComCampos;

    // The folder of the CIOT files below PathCIOT (the saving folder when empty), with the
    // literal and model "CIOT", the date (0: today) and the CNPJ; created when missing.
    QString GetPathCIOT(platform::base::TDateTime data = 0, const QString& cnpj = QString());

    bool EmissaoPathCIOT = false;  // stored and copied only
    QString PathCIOT;

private:
    friend class dfe::TGrupoComCampos<TArquivosConfCIOT, dfe::TArquivosConf>;
    static const std::vector<dfe::ini::TCampo<TArquivosConfCIOT>>& Campos();
};

class TConfiguracoesCIOT : public dfe::TConfiguracoes {
public:
    explicit TConfiguracoesCIOT(dfe::TDonoConfiguracoes* owner);

    // Copies the general, web-service, certificate and file settings; not the technician's.
    void Assign(const dfe::TConfiguracoes& source) override;

    TGeralConfCIOT& Geral() { return static_cast<TGeralConfCIOT&>(TConfiguracoes::Geral()); }
    const TGeralConfCIOT& Geral() const {
        return static_cast<const TGeralConfCIOT&>(TConfiguracoes::Geral());
    }
    TArquivosConfCIOT& Arquivos() {
        return static_cast<TArquivosConfCIOT&>(TConfiguracoes::Arquivos());
    }
    const TArquivosConfCIOT& Arquivos() const {
        return static_cast<const TArquivosConfCIOT&>(TConfiguracoes::Arquivos());
    }

protected:
    std::unique_ptr<dfe::TGeralConf> CreateGeralConf() override;
    std::unique_ptr<dfe::TWebServicesConf> CreateWebServicesConf() override;
    std::unique_ptr<dfe::TArquivosConf> CreateArquivosConf() override;
};

}  // namespace transport::ciot
