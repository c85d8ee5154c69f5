#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "transport/mdfe/manifesto/core/manifesto_mdfe.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_lista_editor.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace transport {

// What the transport- and cargo-unit editors share: the type, the identification, the
// quantity and the list of seals (the identification cannot change while seals exist).
class TfrmMDFeUnidadeCadastroBase : public framework::TfrmBasicaCadastroAba,
                                    protected TManifestoDaAbaMDFe {
    Q_OBJECT
public:
    QComboBox* cbTipo = nullptr;
    QLineEdit* edIdentificacao = nullptr;
    QLineEdit* edQuantidade = nullptr;
    QLineEdit* edLacre = nullptr;
    platform::ui::TGradeDados* grdLacres = nullptr;
    QPushButton* btIncluirLacre = nullptr;
    QPushButton* btExcluirLacre = nullptr;
    const platform::db::MemoryTable& Lacres() const { return FLacres; }

protected:
    TfrmMDFeUnidadeCadastroBase(QWidget* parent, const QString& Nome, const QString& Titulo,
                                const QList<QPair<int, QString>>& Tipos,
                                const QString& RotuloIdentificacao);
    // The type, trimmed identification and quantity, or ERecusa "Informe o tipo, a
    // identificação e a quantidade da unidade.".
    void ConferirCampos() const;
    QStringList LacresDigitados() const;
    void MostrarUnidade(int Tipo, const QString& Identificacao, const QVariant& Quantidade);
    void AposCarregarLacres();
    // The unit of the key opened: the quantity cleared.
    void DefinirUnidade(const QString& Chave);
    // The checked fields (ConferirCampos) and the seals into a unit of the key, its
    // identification in the member given.
    template <class TUnidade>
    TUnidade UnidadeDigitada(QString TUnidade::*Identificacao) const;
    // Runs the save; its indeterminate outcome disables "Salvar" and the body before it goes on.
    void GravarOuTravar(const std::function<void()>& Gravar);

    QString FChave;
    platform::db::MemoryTable FLacres;

private:
    TListaNumerosMDFe FListaLacres;
    void AtualizarEstado();
};

// "Unidade de transporte".
class TfrmMDFeUnidadeTransporteCadastro : public TfrmMDFeUnidadeCadastroBase {
    Q_OBJECT
public:
    explicit TfrmMDFeUnidadeTransporteCadastro(QWidget* parent = nullptr);
    // An empty identification: a new unit of the key.
    void Abrir(int Numero, int Serie, const QString& Identificacao, const QString& Chave,
               TTipoDocumentoMDFe Tipo, const QString& Definicao = framework::kDefinicaoConexao);
    void Gravar();

private:
    QString FIdentificacaoAnterior;
};

// "Unidade de carga".
class TfrmMDFeUnidadeCargaCadastro : public TfrmMDFeUnidadeCadastroBase {
    Q_OBJECT
public:
    explicit TfrmMDFeUnidadeCargaCadastro(QWidget* parent = nullptr);
    void Abrir(int Numero, int Serie, const QString& Identificador, const QString& Transporte,
               const QString& Chave, TTipoDocumentoMDFe Tipo,
               const QString& Definicao = framework::kDefinicaoConexao);
    void Gravar();

private:
    QString FTransporte;
    QString FIdentificadorAnterior;
};

// What the transport- and cargo-unit lists share: the combo box of what the units belong to
// above the grid, and the opening on the manifest's documents of a kind, named in the title.
class TfrmMDFeListaUnidadesBase : public TfrmMDFeListaComEditor {
    Q_OBJECT
public:
    void Abrir(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
               const QString& Definicao = framework::kDefinicaoConexao);

protected:
    TfrmMDFeListaUnidadesBase(QWidget* parent, const QString& Nome, const QString& Titulo,
                              const QString& NomeSeletor, int Largura,
                              const QString& RotuloSeletor);
    // Fills the combo box from the manifest opened, then reads the units.
    virtual void CarregarSeletor() = 0;

    QComboBox* FSeletor = nullptr;

private:
    QString FTitulo;
};

// "Unidades de transporte": the transport units of the manifest's documents of the mode.
class TfrmMDFeUnidadeTransporte : public TfrmMDFeListaUnidadesBase {
    Q_OBJECT
public:
    explicit TfrmMDFeUnidadeTransporte(QWidget* parent = nullptr);

    QComboBox* cbDocumento = nullptr;
    platform::ui::TGradeDados* grdUnidades = nullptr;
    const platform::db::MemoryTable& Unidades() const { return FUnidades; }

private:
    void CarregarSeletor() override;
    void Carregar();
    void Incluir();
    void Editar(const QString& Identificacao, const QString& Chave);
    void Excluir();

    platform::db::MemoryTable FDocumentos;
    platform::db::MemoryTable FUnidades;
};

// "Unidades de carga": the cargo units of one transport unit of the manifest.
class TfrmMDFeUnidadeCarga : public TfrmMDFeListaUnidadesBase {
    Q_OBJECT
public:
    explicit TfrmMDFeUnidadeCarga(QWidget* parent = nullptr);

    QComboBox* cbTransporte = nullptr;
    platform::ui::TGradeDados* grdCargas = nullptr;
    const platform::db::MemoryTable& Cargas() const { return FCargas; }

private:
    void CarregarSeletor() override;
    void TransporteAlterado();
    void CarregarCargas();
    void Incluir();
    void Editar(const QString& Identificador);
    void Excluir();
    // Key and identification of the picked transport unit; false when none or unknown.
    bool TransporteEscolhido(QString& Chave, QString& Identificacao) const;

    platform::db::MemoryTable FTransportes;
    platform::db::MemoryTable FCargas;
};

}  // namespace transport
