#pragma once

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "platform/ui/grade_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPair>
#include <QSpinBox>
#include <QString>
#include <QVector>
#include <memory>
#include <utility>

class QButtonGroup;

namespace registrations {

// A radio group whose buttons stand for texts ("Despesa" = "D", ...), laid out in columns.
class TGrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    TGrupoOpcoes(const QString& Titulo, const QVector<QPair<QString, QString>>& Opcoes, int Colunas,
                 QWidget* parent = nullptr);
    // The value of the checked button; empty when none is.
    QString Valor() const;
    // Checks the button of the value; none when no button has it.
    void DefinirValor(const QString& Valor);
    QAbstractButton* Botao(const QString& Valor) const;

signals:
    void valorAlterado();

private:
    QButtonGroup* FGrupo = nullptr;
    QVector<QString> FValores;
};

// A lookup over the CODIGO and DESCRICAO rows of a memory table: shows the descriptions,
// answers the code (0 when empty).
class TLookupCodigo : public QComboBox {
    Q_OBJECT
public:
    explicit TLookupCodigo(QWidget* parent = nullptr);
    // Copies the rows of Origem (the empty choice first).
    void Carregar(const platform::db::MemoryTable& Origem);
    // Selects the row of the code; the empty choice when none has it.
    void Selecionar(const QVariant& Codigo);
    QVariant Codigo() const;
    int CodigoInteiro() const;
};

// A money editor shown with ",#0.00##" (two to four decimals); an empty or invalid text reads
// as 0.
class TEditorMoeda : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditorMoeda(QWidget* parent = nullptr);
    platform::base::Currency Valor() const;
    void DefinirValor(platform::base::Currency Valor);
};

// A password field that may hold a stored password: it stays masked and the reveal button is
// off until the user changes the field; the first change keeps only what was typed, so the
// button never shows a stored password.
class TCampoSenhaGuardada : public framework::TCampoSenha {
    Q_OBJECT
public:
    TCampoSenhaGuardada(int TamanhoMaximo, QWidget* parent = nullptr);
    void DefinirSenhaArmazenada(const QString& Senha);
    bool SenhaArmazenada() const { return FArmazenada; }

private:
    void Editada(const QString& Texto);
    bool FArmazenada = false;
    QString FSenha;
};

// The fields the register tabs build alike: the disabled code field (edCodigo, 80 wide), a
// text field named for its field with at most Limite characters, and a whole-number field
// (120 wide) over the integer range the registers store.
QLineEdit* CampoCodigoRegistro(QWidget* Pai);
QLineEdit* CampoTextoRegistro(QWidget* Pai, const char* Nome, int Limite);
QSpinBox* CampoNumeroRegistro(QWidget* Pai, const char* Nome);

// The steps every typed list runs once its controller exists: the closing guard, the
// actions following the focused row, the controller adopted and started.
template <typename T>
void IniciarControleLista(framework::TfrmBasicaManutencao& Janela,
                          std::unique_ptr<framework::TControleGravacaoCadastro<T>> Controle) {
    auto* c = Controle.get();
    Janela.ConfigurarComportamentoCadastro([c] { return c->PodeFecharAba(); },
                                           [c] { return c->OrientacaoFechamento(); });
    QObject::connect(Janela.gridDados, &platform::ui::TGradeDados::registroFocado, &Janela,
                     [c] { c->AtualizarAcoes(); });
    Janela.AdotarControleCadastro(std::move(Controle));
    c->Iniciar();
}

// A typed list over Repositorio whose edit tab TAba, a child of the list, is filled by Abrir
// and read back by its Ler; Regras are the record's rules (new, prepare, identify, describe,
// and what runs before each refresh), in the controller's order. Started as above.
template <typename T, typename TAba, typename TJanela, typename TRepositorio, typename TAbrir,
          typename... TRegras>
void IniciarListaComAbaAbertaPor(TJanela& Janela, std::shared_ptr<TRepositorio> Repositorio,
                                 bool PodeExportar, bool CodigoTexto, TAbrir Abrir,
                                 TRegras&&... Regras) {
    IniciarControleLista<T>(
        Janela, std::make_unique<framework::TControleCadastroTipado<T>>(
                    Janela, Janela.Lista, std::move(Repositorio), PodeExportar, CodigoTexto,
                    [&Janela, Abrir](const T& r) -> framework::IEditorCadastro* {
                        auto* aba = new TAba(&Janela);
                        Abrir(*aba, r);
                        return aba;
                    },
                    [](framework::IEditorCadastro& e) { return dynamic_cast<TAba&>(e).Ler(); },
                    std::forward<TRegras>(Regras)...));
}

// The same for a tab that opens the record alone (AbrirRegistro).
template <typename T, typename TAba, typename TJanela, typename TRepositorio, typename... TRegras>
void IniciarListaComAba(TJanela& Janela, std::shared_ptr<TRepositorio> Repositorio,
                        bool PodeExportar, TRegras&&... Regras) {
    IniciarListaComAbaAbertaPor<T, TAba>(
        Janela, std::move(Repositorio), PodeExportar, false,
        [](TAba& Aba, const T& r) { Aba.AbrirRegistro(r); }, std::forward<TRegras>(Regras)...);
}

}  // namespace registrations
