#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "dfe/codes/core/conversao.h"
#include "dfe/config/core/configuracoes.h"
#include "dfe/config/core/grupo_campos.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/shared/component/core/configuracoes_transporte.h"

// The settings of the MDF-e component: the core's, with the layout version and the MDF-e file
// settings (the folders of manifests and events and the saving switches), kept in the INI
// section "MDFe".

namespace transport::mdfe {

class TGeralConfMDFe : public dfe::TGrupoComCampos<TGeralConfMDFe, dfe::TGeralConf> {
public:
    using TGrupoComCampos::TGrupoComCampos;

    // The layout the writer produces and the reader, rules and services assume; stored as its
    // ordinal (1 for 3.00).
    TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;

private:
    friend class dfe::TGrupoComCampos<TGeralConfMDFe, dfe::TGeralConf>;
    static const std::vector<dfe::ini::TCampo<TGeralConfMDFe>>& Campos();
};

class TArquivosConfMDFe : public dfe::TGrupoComCampos<TArquivosConfMDFe, dfe::TArquivosConf> {
public:
    using TGrupoComCampos::TGrupoComCampos;

    // The folder of manifests below PathMDFe (literal and model "MDFe"); created when missing.
    QString GetPathMDFe(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                        const QString& ie = QString());
    // The folder of events below PathEvento (literal "Evento"), with a level named after the
    // event type when AdicionarLiteral is on; created when missing.
    QString GetPathEvento(dfe::TFxTipoEvento tipoEvento, const QString& cnpj = QString(),
                          const QString& ie = QString(), const QDateTime& data = QDateTime());

    bool EmissaoPathMDFe = false;  // dated folders follow the manifest's dhEmi, not today
    bool SalvarEvento = false;
    bool SalvarApenasMDFeProcessados = false;
    bool NormatizarMunicipios = false;
    QString PathMDFe, PathEvento, PathArquivoMunicipios;

private:
    friend class dfe::TGrupoComCampos<TArquivosConfMDFe, dfe::TArquivosConf>;
    static const std::vector<dfe::ini::TCampo<TArquivosConfMDFe>>& Campos();
};

// The MDF-e's names for the settings of the transport components.
struct TFamiliaConfiguracoesMDFe {
    using Geral = TGeralConfMDFe;
    using Arquivos = TArquivosConfMDFe;
    static constexpr const char* kSessao = "MDFe";
    static constexpr const char* kServicos = "FxMDFeServicos";
};

class TConfiguracoesMDFe : public componente::TConfiguracoesTransporte<TFamiliaConfiguracoesMDFe> {
public:
    using TConfiguracoesTransporte::TConfiguracoesTransporte;
};

}  // namespace transport::mdfe
