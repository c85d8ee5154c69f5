#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "tax/tipotributacao/core/tipo_tributacao.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace platform::db {
class Connection;
}

namespace tax {

class TRepositorioTipoTributacaoRegistro;

// Fills a combo with the CODIGO/DESCRICAO rows of a lookup ("code - description"), the code as
// the item's data; an empty first item when Vazio.
void PreencherComboCadastro(QComboBox* Combo, const platform::db::MemoryTable& Tabela, bool Vazio);
// Selects a stored code in a combo filled with its empty first item; a code the list does not
// know is added as its own item.
void SelecionarCodigoCombo(QComboBox* Combo, const QString& Codigo);
// The code (read-only, the database gives it) and description editors of a table's register
// tab, in that order.
void CriarCodigoDescricao(QWidget* Pai, int LimiteDescricao, QLineEdit*& Codigo,
                          QLineEdit*& Descricao);
// A percentage editor with two decimals.
QDoubleSpinBox* CriarEditorPercentual(QWidget* Pai, const char* Nome);
Currency LerPercentual(const QDoubleSpinBox* Editor);
void ExibirPercentual(QDoubleSpinBox* Editor, Currency Valor);

// The register tab of a tax type; ICMS is open only for a situation that taxes, the base only
// for CST B 20, 70 and 90.
class TfrmTipoTributacaoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmTipoTributacaoCadastroAba(QWidget* parent = nullptr);

    void Abrir(const TRegistroTipoTributacao& Registro, const platform::db::MemoryTable& Situacoes,
               const platform::db::MemoryTable& Tributacoes,
               const platform::db::MemoryTable& Origens);
    TRegistroTipoTributacao Ler() const;
    void AtualizarICMS();
    void AtualizarBaseCalculo();

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QComboBox* cbSituacao = nullptr;
    QComboBox* cbCSTA = nullptr;
    QComboBox* cbCSTB = nullptr;
    QDoubleSpinBox* edICME = nullptr;
    QDoubleSpinBox* edICMS = nullptr;
    QDoubleSpinBox* edBaseCalculo = nullptr;

private:
    QHash<QString, QString> FTributa;  // situation -> SIT_TRIBUTA
};

class TfrmTipoTributacaoManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmTipoTributacaoManutencaoAba(QWidget* parent = nullptr);
    ~TfrmTipoTributacaoManutencaoAba() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmTipoTributacaoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

    platform::db::MemoryTable Situacoes;
    platform::db::MemoryTable Origens;
    platform::db::MemoryTable Tributacoes;

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace tax
