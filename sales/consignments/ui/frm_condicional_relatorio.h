#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "sales/consignments/store/consulta_relatorios_condicional_firedac.h"

#include <memory>

class QCheckBox;
class QComboBox;

namespace framework {
class TUsuario;
}

namespace sales {

// The layouts RelatorioIndividual (one customer's block in the title) and RelatorioGeral (the
// customer on every line) of the open consignments, datasets DBEmpresa and
// DBCondicionalRelatorio, variables Titulo and NomeArquivo ("CondicionalRelatorio" and
// "CondicionalRelatorioGeral").
class TdmRelatoriosCondicionalPorCliente {
public:
    static platform::report::ReportDefinition RelatorioIndividual();
    static platform::report::ReportDefinition RelatorioGeral();
    framework::TRelatorioPtr Carregar(const TDadosCondicionalPorCliente& Conteudo, bool Geral);
};

// "Conferência de Condicionais": "Relatório geral" (the customer choice closed while ticked)
// and "Cliente" (every customer as "name (code)"); no open consignment found is refused with
// "Nenhum condicional em aberto encontrado.".
class TfrmCondicionalRelatorio : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmCondicionalRelatorio(QWidget* parent = nullptr,
                                      const QString& Definicao = framework::kDefinicaoConexao);
    // Opens the tab for the customer under "btnMovCondicional"; a tab already open for the same
    // customer is the one offered.
    static TfrmCondicionalRelatorio* AbrirConferencia(QWidget* Owner,
                                                      const framework::TUsuario& Usuario,
                                                      int Cliente);
    // The customer it was opened for, chosen in the list (none when absent).
    void DefinirClienteOrigem(int Cliente);
    int ClienteOrigem() const { return FClienteOrigem; }
    TCriteriosCondicionalPorCliente Criterios() const;

    QCheckBox* ckGeral = nullptr;
    QComboBox* cbCliente = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FClienteOrigem = 0;
    std::shared_ptr<IConsultaCondicionalPorCliente> FConsulta;
    TdmRelatoriosCondicionalPorCliente FRelatorios;
    QList<TOpcaoCondicionalPorCliente> FClientes;
};

// The layout relCondicionais (A4): the company, the print date and time, "Condicionais em
// aberto", one line per product with its stock and the quantity held; datasets DBEmpresa and
// DbCondicionalAberto, NomeArquivo "RelCondicionalAberto".
class TdmRelatorioCondicionalAberto {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioCondicionalAberto& Dados);
};

// "Condicionais em aberto": no filters, generated as it shows.
class TfrmRelCondicionalAberto : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelCondicionalAberto(QWidget* parent = nullptr,
                                      const QString& Definicao = framework::kDefinicaoConexao);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelatorioCondicionalAberto> FConsulta;
    TdmRelatorioCondicionalAberto FRelatorio;
};

inline const QString kMsgNenhumCondicionalAberto =
    QString::fromUtf8("Nenhum condicional em aberto encontrado.");

}  // namespace sales
