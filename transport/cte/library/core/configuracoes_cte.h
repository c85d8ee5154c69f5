#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "dfe/codes/core/conversao.h"
#include "dfe/config/core/configuracoes.h"
#include "dfe/config/core/grupo_campos.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/shared/component/core/configuracoes_transporte.h"

// The settings of the CT-e component: the core's, with CT-e general settings (model, layout
// version, the rule of the IBS/CBS groups) and CT-e file settings (the folders of documents,
// voidings and events and the saving switches), kept in the INI section "CTe".

namespace transport::cte {

class TGeralConfCTe : public dfe::TGrupoComCampos<TGeralConfCTe, dfe::TGeralConf> {
public:
    using TGrupoComCampos::TGrupoComCampos;

    TModeloCTe ModeloDF() const { return modeloDF_; }
    void SetModeloDF(TModeloCTe value);
    int ModeloDFCodigo() const { return modeloDFCodigo_; }  // 57, 64 or 67; follows ModeloDF
    TVersaoCTe VersaoDF() const { return versaoDF_; }
    void SetVersaoDF(TVersaoCTe value) { versaoDF_ = value; }
    dfe::TGerargIBSCBSEgTribSN GerargIBSCBSEgTribSN = dfe::TGerargIBSCBSEgTribSN::fggSomentegIBSCBS;

private:
    // The CT-e keys of the group, in file order (after the core's).
    friend class dfe::TGrupoComCampos<TGeralConfCTe, dfe::TGeralConf>;
    static const std::vector<dfe::ini::TCampo<TGeralConfCTe>>& Campos();
    TModeloCTe modeloDF_ = TModeloCTe::moCTe;
    int modeloDFCodigo_ = 57;
    TVersaoCTe versaoDF_ = TVersaoCTe::ve400;
};

class TArquivosConfCTe : public dfe::TGrupoComCampos<TArquivosConfCTe, dfe::TArquivosConf> {
public:
    using TGrupoComCampos::TGrupoComCampos;

    // The folder of a document below PathCTe, the model name ("CTe" for 57, "GTVe" for 64,
    // "CTeOS" for 67, the component's model for 0, none for another number) as literal and
    // model levels; created when missing.
    QString GetPathCTe(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                       const QString& ie = QString(), int modelo = 0);
    // The folder of voiding files (literal "Inu") below PathInu.
    QString GetPathInu(const QDateTime& data = QDateTime(), const QString& cnpj = QString(),
                       const QString& ie = QString());
    // The folder of event files (literal "Evento") below PathEvento, with a level named after
    // the event type when AdicionarLiteral is on; created when missing.
    QString GetPathEvento(dfe::TFxTipoEvento tipoEvento, const QString& cnpj = QString(),
                          const QString& ie = QString(), const QDateTime& data = QDateTime());

    bool EmissaoPathCTe = false;  // date levels follow the issue date, not today
    bool SalvarEvento = false;
    bool SalvarApenasCTeProcessados = false;
    bool NormatizarMunicipios = false;
    QString PathCTe, PathInu, PathEvento, PathArquivoMunicipios;

private:
    friend class dfe::TGrupoComCampos<TArquivosConfCTe, dfe::TArquivosConf>;
    static const std::vector<dfe::ini::TCampo<TArquivosConfCTe>>& Campos();
};

// The CT-e's names for the settings of the transport components.
struct TFamiliaConfiguracoesCTe {
    using Geral = TGeralConfCTe;
    using Arquivos = TArquivosConfCTe;
    static constexpr const char* kSessao = "CTe";
    static constexpr const char* kServicos = "FxCTeServicos";
};

class TConfiguracoesCTe : public componente::TConfiguracoesTransporte<TFamiliaConfiguracoesCTe> {
public:
    using TConfiguracoesTransporte::TConfiguracoesTransporte;
};

}  // namespace transport::cte
