#pragma once

#include "finance/payables/core/titulo_pagar.h"
#include "finance/receivables/ui/frm_titulo_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace registrations {
class TEditorMoeda;
class TfraSeletorFornecedor;
class TGrupoOpcoes;
class TLookupCodigo;
}  // namespace registrations
class QLabel;
class QLineEdit;

namespace platform::ui {
class TEditorData;
}

namespace finance {

// "Lançamento de Conta a Pagar": one payable title created, edited or looked at (read-only
// unless open).
class TfrmContaPCadastro : public TfrmTituloCadastroAba {
    Q_OBJECT
public:
    explicit TfrmContaPCadastro(QWidget* parent = nullptr);

    registrations::TfraSeletorFornecedor* SeletorFornecedor = nullptr;
    registrations::TLookupCodigo* PAG_IDNATLANCAMENTO = nullptr;
    registrations::TLookupCodigo* PAG_IDTIPODOCUMENTO = nullptr;
    QLineEdit* PAG_HISTORICO = nullptr;
    QLineEdit* PAG_NUMDOCUMENTO = nullptr;
    registrations::TEditorMoeda* PAG_VALOR = nullptr;
    platform::ui::TEditorData* PAG_DTEMISSAO = nullptr;
    platform::ui::TEditorData* PAG_DTVENCIMENTO = nullptr;
    registrations::TEditorMoeda* PAG_VLRJURO = nullptr;
    registrations::TEditorMoeda* PAG_VLRDESCONTO = nullptr;
    platform::ui::TEditorData* PAG_DTVENCDESCONTO = nullptr;
    registrations::TGrupoOpcoes* PAG_TPJURO = nullptr;
    registrations::TGrupoOpcoes* PAG_TPTAXAJURO = nullptr;
    registrations::TGrupoOpcoes* PAG_TPDESCONTO = nullptr;
    registrations::TLookupCodigo* PAG_IDBANCOEMISSAO = nullptr;
    QLineEdit* PAG_IDBANCOPAGTO = nullptr;

    void Abrir(const TTituloPagar& Titulo);
    TTituloPagar LerRascunho() const;

protected:
    void CalcularCampos(platform::db::MemoryTable& Rascunho) override;
    void CarregarListas(platform::db::MemoryTable* Documentos) override;
    void AtualizarSeletor() override;
};

// The new, edit, save, cancel and delete flows of payable titles around the tab, for the list
// window that hosts it. Reload puts the list back on a title (0: where it was).
class TControleTituloPagar {
public:
    TControleTituloPagar(framework::TfrmBasicaManutencao& Lista,
                         framework::TPermissoesCadastroSimples Permissoes,
                         std::function<void(qint64 Posicionar)> Recarregar);
    ~TControleTituloPagar();
    void Novo();
    void Editar(int Selecionados, qint64 Codigo);
    void Salvar();
    void Cancelar();
    void Excluir(int Selecionados, qint64 Codigo, const QString& Situacao);
    TfrmContaPCadastro* Aba() const { return FAba; }
    bool Pendente() const { return FFluxo && FFluxo->Pendente(); }
    // Where the user's defaults come from (the session user's financial parameters by default).
    static void DefinirPadroes(std::function<framework::TConfiguracaoInicialTitulo()> Padroes,
                               std::function<int()> Natureza);
    // How the repository is made (CriarRepositorioTitulosPagar by default; tests watch it).
    static void DefinirRepositorio(
        std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>>()>
            Criar);

private:
    void Mostrar(const TTituloPagar& Titulo, framework::TAcaoCadastroSimples Acao);
    void Fechar();
    framework::TfrmBasicaManutencao& FLista;
    framework::TPermissoesCadastroSimples FPermissoes;
    std::function<void(qint64)> FRecarregar;
    std::unique_ptr<TGravacaoTituloPagar> FFluxo;
    QPointer<TfrmContaPCadastro> FAba;
    TTituloPagar FOriginal;
    bool FConsultar = false;
};

}  // namespace finance
