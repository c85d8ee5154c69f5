#pragma once

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "registrations/customers/core/objeto_cliente.h"
#include "registrations/customers/store/objetos_cliente.h"
#include "registrations/customers/ui/cadastro_do_cliente.h"
#include "registrations/customers/ui/relatorio_do_cliente.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace platform::ui {
class TEditorData;
}

namespace registrations {

// The edit tab of a customer object; the registration date is kept as opened.
class TfrmClienteObjetoCadastroAba : public TfrmCadastroDoClienteAba {
    Q_OBJECT
public:
    explicit TfrmClienteObjetoCadastroAba(QWidget* parent = nullptr);

    void Abrir(const TRegistroClienteObjeto& Registro, platform::db::MemoryTable* Clientes,
               std::function<void()> RecarregarClientes);
    TRegistroClienteObjeto Ler() const;

    QLineEdit* edDescricao = nullptr;
    QLineEdit* edModelo = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edIdentificador = nullptr;
    QRadioButton* rbAtivoSim = nullptr;
    QRadioButton* rbAtivoNao = nullptr;

private:
    QDateTime FDataCadastro;
};

// "Objetos de Cliente": the list with its edit tab and the report.
class TfrmClienteObjetoManutencaoAba : public TfrmListaDoClienteAba {
    Q_OBJECT
public:
    explicit TfrmClienteObjetoManutencaoAba(QWidget* parent = nullptr);

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmClienteObjetoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
    // Opens the register for a new object of the customer.
    static TfrmClienteObjetoManutencaoAba* IncluirParaCliente(QWidget* Janela, int Cliente);
    void CarregarClientesObjetos() { CarregarClientes(); }
    void AbrirRelatorio() override;

    int FClienteInicial = 0;
};

// The object selector of the general service orders: "Buscar" only opens the drop-down;
// "Adicionar" opens a new object of the host's customer (FClienteInicial) when it set one.
class TfraSeletorObjetoCliente : public framework::TfraSeletorCadastro {
    Q_OBJECT
public:
    explicit TfraSeletorObjetoCliente(QWidget* parent = nullptr);
    int FClienteInicial = 0;

protected:
    QString MenuCadastro() const override { return kMenuObjetos; }
    std::uint64_t VersaoLista() const override { return VersaoListaObjetosCliente(); }
    int BuscarRegistro() override;
    void AbrirCadastro(QWidget* Janela, int Codigo) override;
};

// The report "Modelo" of the objects on "DBEmpresa" and "DBClienteObjeto".
class TdmRelatorioObjetosCliente {
public:
    framework::TRelatorioPtr Carregar(const TDadosRelatorioObjetosCliente& Dados,
                                      const QString& Titulo);
    static platform::report::ReportDefinition Modelo();
};

// "Objetos de Cliente" report tab.
class TfrmClienteObjetoRelatorio : public TfrmRelatorioDoClienteAba {
    Q_OBJECT
public:
    explicit TfrmClienteObjetoRelatorio(QWidget* parent = nullptr);
    TCriteriosObjetosCliente Criterios() const;
    QString Titulo() const;

    QComboBox* cbSituacao = nullptr;
    QComboBox* cbOrdem = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::unique_ptr<IConsultaRelatorioObjetosCliente> FConsulta =
        std::make_unique<TConsultaRelatorioObjetosClienteFireDAC>(framework::kDefinicaoConexao);
    TdmRelatorioObjetosCliente FRelatorios;
};

}  // namespace registrations
