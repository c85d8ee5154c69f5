#pragma once

#include "framework/cadastro/core/identificacao_cadastro.h"
#include "framework/cadastro/store/controle_gravacao_cadastro.h"

#include <stdexcept>

namespace framework {

// Fills the register tab of a code-and-description registry from the record.
class IAberturaEditorIdentificacaoCadastro {
public:
    virtual ~IAberturaEditorIdentificacaoCadastro() = default;
    virtual void AbrirRegistro(const TIdentificacaoCadastro& Registro) = 0;
};

// Reads the register tab of a code-and-description registry.
class IEditorIdentificacaoCadastro {
public:
    virtual ~IEditorIdentificacaoCadastro() = default;
    virtual TIdentificacaoCadastro Ler() const = 0;
};

// Creates a register tab (owned by the list window) that implements both interfaces.
using TClasseCadastroAbaFireDAC = std::function<IEditorCadastro*()>;

// The controller of a code-and-description registry: a flow that validates with the
// registry's function, empty new records, the tab read through IEditorIdentificacaoCadastro.
class TControleIdentificacaoCadastro : public TControleGravacaoCadastro<TIdentificacaoCadastro> {
public:
    TControleIdentificacaoCadastro(
        IJanelaListaCadastro& Form, platform::db::MemoryTable& ALista,
        std::shared_ptr<IRepositorioListaCadastro<TIdentificacaoCadastro>> Repositorio,
        bool PodeExportar, bool CodigoTexto, TValidarIdentificacaoCadastro Validar,
        TCriarEditorCadastro<TIdentificacaoCadastro> CriarEditor,
        std::function<void()> AntesAtualizar = {})
        : TControleGravacaoCadastro(Form, ALista, std::move(Repositorio), PodeExportar, CodigoTexto,
                                    std::move(CriarEditor), std::move(AntesAtualizar)),
          FValidar(std::move(Validar)) {}

    // The tab created by ClasseEditor and filled through IAberturaEditorIdentificacaoCadastro;
    // a tab that fails to open (or lacks the interface) is deleted and the error passed on.
    TControleIdentificacaoCadastro(
        IJanelaListaCadastro& Form, platform::db::MemoryTable& ALista,
        std::shared_ptr<IRepositorioListaCadastro<TIdentificacaoCadastro>> Repositorio,
        bool PodeExportar, bool CodigoTexto, TValidarIdentificacaoCadastro Validar,
        TClasseCadastroAbaFireDAC ClasseEditor, std::function<void()> AntesAtualizar = {})
        : TControleIdentificacaoCadastro(
              Form, ALista, std::move(Repositorio), PodeExportar, CodigoTexto, std::move(Validar),
              TCriarEditorCadastro<TIdentificacaoCadastro>(
                  [classe = std::move(ClasseEditor)](const TIdentificacaoCadastro& Registro) {
                      IEditorCadastro* editor = classe();
                      try {
                          auto* abertura =
                              dynamic_cast<IAberturaEditorIdentificacaoCadastro*>(editor);
                          if (!abertura)
                              throw std::logic_error(
                                  "register tab without IAberturaEditorIdentificacaoCadastro");
                          abertura->AbrirRegistro(Registro);
                      } catch (...) {
                          delete editor;
                          throw;
                      }
                      return editor;
                  }),
              std::move(AntesAtualizar)) {}

protected:
    std::unique_ptr<TFluxoGravacaoCadastro<TIdentificacaoCadastro>> CriarFluxo(
        std::shared_ptr<IRepositorioGravacaoCadastro<TIdentificacaoCadastro>> Repositorio,
        TPermissoesCadastroSimples Permissoes) override {
        return std::make_unique<TFluxoIdentificacaoCadastro>(std::move(Repositorio), Permissoes,
                                                             FValidar);
    }
    TIdentificacaoCadastro NovoRegistro() override { return {}; }
    TIdentificacaoCadastro LerEditor(IEditorCadastro& Editor) override {
        auto* leitor = dynamic_cast<IEditorIdentificacaoCadastro*>(&Editor);
        if (!leitor)
            throw std::logic_error("register tab without IEditorIdentificacaoCadastro");
        return leitor->Ler();
    }
    QString DescreverRegistro(const TIdentificacaoCadastro& Dados) override {
        return Dados.Descricao;
    }

private:
    TValidarIdentificacaoCadastro FValidar;
};

}  // namespace framework
