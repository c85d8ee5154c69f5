#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "dfe/config/core/configuracoes.h"

// What the settings of the transport components (CT-e, MDF-e) share: the core's settings with
// the family's general and file groups, kept in the family's INI section, the services table
// named before the file settings are made, and the event folders by event type. Each family
// names in a description F:
//   Geral, Arquivos        its general and file groups
//   kSessao                the INI section ("CTe")
//   kServicos              the services table's resource name ("FxCTeServicos")

namespace transport::componente {

// The folder of event files: pasta, with a level named after the event type when
// adicionarLiteral is on; created when missing.
QString PastaDoTipoEvento(const QString& pasta, dfe::TFxTipoEvento tipoEvento,
                          bool adicionarLiteral);

template <class F>
class TConfiguracoesTransporte : public dfe::TConfiguracoes {
public:
    using TGeralFamilia = typename F::Geral;
    using TArquivosFamilia = typename F::Arquivos;

    explicit TConfiguracoesTransporte(dfe::TDonoConfiguracoes* owner)
        : TConfiguracoes(owner, false) {
        CriarGrupos();
        SessaoIni = QString::fromLatin1(F::kSessao);
    }

    TGeralFamilia& Geral() { return static_cast<TGeralFamilia&>(TConfiguracoes::Geral()); }
    const TGeralFamilia& Geral() const {
        return static_cast<const TGeralFamilia&>(TConfiguracoes::Geral());
    }
    TArquivosFamilia& Arquivos() {
        return static_cast<TArquivosFamilia&>(TConfiguracoes::Arquivos());
    }
    const TArquivosFamilia& Arquivos() const {
        return static_cast<const TArquivosFamilia&>(TConfiguracoes::Arquivos());
    }

protected:
    std::unique_ptr<dfe::TGeralConf> CreateGeralConf() override {
        return std::make_unique<TGeralFamilia>(this);
    }
    std::unique_ptr<dfe::TWebServicesConf> CreateWebServicesConf() override {
        // Named before the file settings are made, which derive IniServicos from it.
        auto ws = TConfiguracoes::CreateWebServicesConf();
        ws->ResourceName = QString::fromLatin1(F::kServicos);
        return ws;
    }
    std::unique_ptr<dfe::TArquivosConf> CreateArquivosConf() override {
        return std::make_unique<TArquivosFamilia>(this);
    }
};

}  // namespace transport::componente
