#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/settings/ui/editor_configuracao.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "tax/correspondencia/store/repositorio_correspondencia.h"

#include <memory>

class QPushButton;
class QTableWidget;

namespace framework {
class TRegistroComandos;
class TRegistroEditoresConfiguracao;
}  // namespace framework

namespace tax {

// The base of the PIS/COFINS and CFOP dialogs: a grid over the cached rows of one table.
// Opened from the menu every accepted change is written at once; inside the settings centre
// the changes stay cached until the centre writes them.
class TfrmCorrespondenciaCache : public framework::TfrmBasicaBranco,
                                 public framework::IEditorConfiguracao {
    Q_OBJECT
public:
    TfrmCorrespondenciaCache(QWidget* parent, const QString& Definicao, const QString& Tabela,
                             const QStringList& Chave, const QString& Select);
    ~TfrmCorrespondenciaCache() override;

    QTableWidget* grid = nullptr;

    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override;
    bool GravarConfiguracao() override;
    void DescartarAlteracoes() override;
    void PrepararNaCentral() override;
    bool AlteracoesEmCache() const override { return FTabela.HasChanges(); }
    TCorrespondenciasCache CorrespondenciasCache() override;

    platform::db::CachedTable& Tabela() { return FTabela; }

protected:
    // Fills the grid from the cached rows.
    virtual void Preencher() = 0;
    // After an accepted change: written at once outside the centre. A failure is shown and
    // the rows are read again.
    void AposAlteracao();
    void Carregar();

    std::unique_ptr<platform::db::Connection> FConexao;
    platform::db::CachedTable FTabela;
    QString FSelect;
    bool FNaCentral = false;
    bool FPreenchendo = false;
    bool FGravacaoFalhou = false;  // the last write after a change failed (and was shown)
};

// "Configurar Correspondência Pis/Cofins": one row per CST; only the final CST is typed.
class TfrmConfigCorrespondenciaPisCofins : public TfrmCorrespondenciaCache {
    Q_OBJECT
public:
    explicit TfrmConfigCorrespondenciaPisCofins(
        QWidget* parent = nullptr, const QString& Definicao = QStringLiteral("DtmConn_Firebird"));

    // The CST the company uses for a PIS or COFINS CST (on "DtmConn_Firebird").
    static QString GetCstCorrespondente(int CST);
    static bool CstPisCofinsValido(int CST);

    // The final CST typed on a row: empty, or a valid CST written with two digits; false with
    // the message otherwise (the row keeps its value).
    bool DefinirCSTFinal(int Linha, const QString& Texto, QString& Mensagem);

protected:
    void Preencher() override;
};

// "Correspondência de CFOP": the supplier's CFOP and the entry CFOP, rows added and removed.
class TFrmConfigCorrespondenciaCFOP : public TfrmCorrespondenciaCache {
    Q_OBJECT
public:
    explicit TFrmConfigCorrespondenciaCFOP(
        QWidget* parent = nullptr, const QString& Definicao = QStringLiteral("DtmConn_Firebird"));

    QPushButton* btIncluir = nullptr;
    QPushButton* btExcluir = nullptr;

    // Posts a row (Linha < 0: a new one): both CFOPs required and above 0; false with the
    // framework's required-fields text otherwise.
    bool DefinirCFOPs(int Linha, int CFOPFornecedor, int CFOPEntrada, QString& Mensagem);
    void ExcluirLinha(int Linha);
    // Posts every row whose typed codes differ from the stored ones (a new row left blank is
    // dropped); false at the first row refused, which becomes the current one, with the
    // required-fields text (empty when the write failed and its error was already shown).
    bool PostarPendentes(QString& Mensagem);

protected:
    void Preencher() override;
    // "Fechar" posts the pending rows first and stays open when one is refused.
    void btCancelaClick() override;
};

// "Correspondência de Situação Fiscal": every CST and CSOSN with the entry CST and CSOSN the
// company uses; the table is replaced as a whole by "Salvar".
class TFrmConfigCorrespondenciaSituacaoFiscal : public framework::TfrmBasicaBranco,
                                                public framework::IEditorConfiguracao {
    Q_OBJECT
public:
    explicit TFrmConfigCorrespondenciaSituacaoFiscal(
        QWidget* parent = nullptr, const QString& Definicao = QStringLiteral("DtmConn_Firebird"),
        std::unique_ptr<TGravacaoCorrespondenciaCST> Gravacao = nullptr);
    ~TFrmConfigCorrespondenciaSituacaoFiscal() override;

    QTableWidget* grid = nullptr;
    platform::db::MemoryTable TmpCorrFiscal;

    void FormShow();
    // Raises the failure's text; after a lost commit every later call is refused.
    void GravarCorrespondencias();
    // The entry codes of a row, as chosen in its lookups.
    void DefinirEntrada(int Linha, const QString& CST, const QString& CSOSN);
    bool Indeterminada() const { return FGravacao->Indeterminada(); }
    void AtualizarSalvar();

    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override;
    bool GravarConfiguracao() override;
    void DescartarAlteracoes() override { FormShow(); }
    void PrepararNaCentral() override { FormShow(); }
    void GravarNaCentral(bool) override { GravarCorrespondencias(); }
    bool AlteracoesEmCache() const override { return FAlterado; }

protected:
    void btConfirmaClick() override;

private:
    platform::db::ConnectionParams FBanco;
    QString FDefinicao;
    std::unique_ptr<TGravacaoCorrespondenciaCST> FGravacao;
    QStringList FCSTs;
    QStringList FCSOSNs;
    bool FAlterado = false;
    bool FPreenchendo = false;
};

// The three dialogs as settings-centre editors and as modal menu commands.
void RegistrarEditoresCorrespondencia(framework::TRegistroEditoresConfiguracao& Registro);
void RegistrarComandosCorrespondencia(framework::TRegistroComandos& Comandos);

}  // namespace tax
