/*
 * Loads, locates and saves the records of one registry table, with the SQL built by
 * TComandosCadastro from the configuration. A derived class maps T to and from TCamposCadastro and
 * defines equality; the other virtual methods are hooks with defaults that Carregar and Gravar
 * call at fixed points. The connection is borrowed: the constructor changes its default options,
 * and Carregar and Gravar close it when they finish. Carregar passes a failure on to the caller,
 * while Gravar turns one raised during the save into a state and a message.
 */
#pragma once

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "framework/cadastro/store/comandos_cadastro.h"
#include "framework/cadastro/store/conflito_gravacao.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <memory>

namespace framework {

// The list side of a registry's repository.
template <typename T>
class IRepositorioListaCadastro : public IRepositorioGravacaoCadastro<T> {
public:
    virtual QString Titulo() const = 0;
    virtual T LerParaAlteracao(const TLinhaCadastro& Linha) = 0;
    virtual void Carregar(platform::db::MemoryTable& Destino) = 0;
    // Moves Destino to the row that has the key of Dados; false when there is none.
    virtual bool Selecionar(platform::db::MemoryTable& Destino, const T& Dados) = 0;
};

// Reads and writes the table of one registry. Every write runs in its own transaction
// ("nowait"; the table reserved when a unique description or a highest-plus-one key needs
// it): the row to change is re-read with lock and compared with the record the user opened,
// exactly one row must be affected, the written row is read back and compared, and a
// failure after the commit was requested is reported as indeterminate.
template <typename T>
class TRepositorioGravacaoFireDAC : public IRepositorioListaCadastro<T> {
public:
    TRepositorioGravacaoFireDAC(platform::db::Connection& Conexao,
                                const TConfiguracaoGravacaoFireDAC& Definicao)
        : FConexao(Conexao), FDefinicao(Definicao), FComandos(Definicao) {
        // A link restored silently in the middle of a save would have lost the transaction and its
        // row lock, so a broken link has to surface as an error.
        FConexao.SetAutoReconnect(false);
        platform::db::TransactionOptions o = FConexao.DefaultTransactionOptions();
        o.isolation = platform::db::Isolation::ReadCommitted;
        // With no wait, a row held elsewhere fails at once instead of blocking the window. These
        // become the defaults of the caller's connection and stay in force after this object is
        // gone.
        o.wait = false;
        FConexao.SetDefaultTransactionOptions(o);
    }

    virtual TCamposCadastro CamposDe(const T& Dados) const = 0;
    // Gravar calls this on a Dados that is already filled, to put the generated key in. Fields of
    // T that TCamposCadastro doesn't carry must be left alone, or what the user entered in them is
    // lost.
    virtual void RegistroDe(T& Dados, const TCamposCadastro& Campos) const = 0;
    // Decides both whether the row changed since the user opened it and whether the written row is
    // the one sent. A field left out of the comparison goes unnoticed in both checks.
    virtual bool Iguais(const T& A, const T& B) const = 0;

    // Called inside the transaction, after the table's reservation. The default ignores the parent
    // code; an override can number within each parent.
    virtual QString ProximoCodigo(int /*CodigoPai*/) { return FComandos.ProximoCodigo(FConexao); }
    // Looks for another row with the same description. An edit leaves its own key out, so saving
    // code 1 "ALFA" again as "ALFA" passes, while renaming code 2 to "ALFA" is refused. A delete
    // has nothing to check.
    virtual void VerificarDescricaoUnica(platform::db::Query& Consulta, TAcaoCadastroSimples Acao,
                                         const T& Original, const T& Dados) {
        if (!FDefinicao.DescricaoUnica || Acao == TAcaoCadastroSimples::csExcluir)
            return;
        QString sql = QString("select %1 from %2 where %3 = :DESCRICAO")
                          .arg(FDefinicao.Chave, FDefinicao.Tabela, FDefinicao.Descricao);
        if (Acao == TAcaoCadastroSimples::csEditar)
            sql += "\nand " + FDefinicao.Chave + " <> :CODIGO";
        Consulta.SetSQL(sql);
        Consulta.ParamByName("DESCRICAO").SetAsString(CamposDe(Dados).Descricao);
        if (Acao == TAcaoCadastroSimples::csEditar)
            Consulta.ParamByName("CODIGO").SetValue(
                FComandos.CodigoParaBanco(CamposDe(Original).Codigo));
        Consulta.Open();
        const bool existe = !Consulta.Eof();
        Consulta.Close();
        if (existe)
            throw platform::db::DbError(mensagens_cadastro::kDescricaoJaCadastrada);
    }
    // Extra columns for the select: Carregar asks with true, Gravar with false for its locked read
    // and its read-back.
    virtual QString ColunasAdicionais(bool /*Listagem*/) const { return {}; }
    virtual QString OrdemListagem() const { return FDefinicao.Chave; }
    // Extra condition for the key filter. If it has parameters, PrepararConsultaChave must set
    // them for the reads and AjustarParametrosChave for the update and the delete.
    virtual QString FiltroAdicional() const { return {}; }
    virtual void PrepararConsultaChave(platform::db::Query& Consulta, const QString& SQL,
                                       const T& Registro) {
        Consulta.SetSQL(SQL);
        FComandos.DefinirChave(Consulta, CamposDe(Registro));
    }
    // Lets a derived class change the texts of the command before it is put together. A parameter
    // added here needs its value from AjustarParametros, which runs before ExecSQL.
    virtual void AjustarComandos(QString& /*Colunas*/, QString& /*Parametros*/,
                                 QString& /*Atribuicoes*/) {}
    virtual void AjustarParametros(platform::db::Query& /*Consulta*/, TAcaoCadastroSimples,
                                   const T& /*Dados*/) {}
    // The parameters of FiltroAdicional in the update and the delete, from the record as
    // loaded (every action; the insert has no key filter).
    virtual void AjustarParametrosChave(platform::db::Query& /*Consulta*/, TAcaoCadastroSimples,
                                        const T& /*Original*/) {}
    virtual void Desconectar() { FConexao.Close(); }
    // Usable only while Gravar runs, since FTransacao is null at any other time.
    virtual void Confirmar() { FTransacao->Commit(); }
    T LerParaAlteracao(const TLinhaCadastro& Linha) override { return Ler(Linha); }
    // LerParaAlteracao and both comparisons in Gravar go through this method, so an override that
    // reads extra columns serves the opened record and the checks alike. Fields that are not read
    // keep the values of T{}.
    virtual T Ler(const TLinhaCadastro& Linha) {
        T r{};
        RegistroDe(r, FComandos.LerCampos(Linha));
        return r;
    }

    QString Titulo() const override { return FDefinicao.Titulo; }

    void Carregar(platform::db::MemoryTable& Destino) override {
        try {
            platform::db::Query q(FConexao);
            q.Open(FComandos.Colunas(ColunasAdicionais(true)) + " order by " + OrdemListagem());
            Destino.CopyFrom(q);
            q.Close();
        } catch (...) {
            // Closed without throwing, so that the error passed on is the one from the load.
            FecharConexaoSemFalhar();
            throw;
        }
        FConexao.Close();
    }

    bool Selecionar(platform::db::MemoryTable& Destino, const T& Dados) override {
        const TCamposCadastro c = CamposDe(Dados);
        // With a parent, the code alone doesn't identify a row, so both are matched, and the code
        // is compared as a number: "12" becomes 12, and text that is no number becomes 0.
        if (FDefinicao.ChavePai.isEmpty())
            return Destino.Locate({"CODIGO"}, {c.Codigo});
        return Destino.Locate({"CODIGOPAI", "CODIGO"}, {c.CodigoPai, c.Codigo.toLongLong()});
    }

    // On an insert with generated keys, Dados receives the new code before the command runs and
    // keeps it even if a later step fails. On a delete, Dados is not written and the record comes
    // from Original.
    TConfirmacaoCadastro Gravar(TAcaoCadastroSimples Acao, const T& Original, T& Dados,
                                QString& Mensagem) override {
        using namespace mensagens_cadastro;
        Mensagem.clear();
        const QStringList reserva =
            FComandos.PrecisaReserva(Acao) ? QStringList{FDefinicao.Tabela} : QStringList{};
        platform::db::WriteTransaction transacao(FConexao, reserva);
        // Points to a local object, so both ways out of the block below must set it back to null.
        FTransacao = &transacao;
        TConfirmacaoCadastro resultado = TConfirmacaoCadastro::ccConfirmada;
        try {
            auto consulta = std::make_unique<platform::db::Query>(FConexao);
            try {
                // Checked before the transaction starts, so a refused text holds no lock. A delete
                // writes no texts.
                if (Acao != TAcaoCadastroSimples::csExcluir)
                    FComandos.VerificarTextos(CamposDe(Dados), FConexao.Params().charset);
                transacao.Start();
                const QString filtro = FComandos.FiltroChave(FiltroAdicional());
                const QString colunas = FComandos.Colunas(ColunasAdicionais(false));
                if (Acao != TAcaoCadastroSimples::csIncluir) {
                    // The lock keeps the row as it is until the transaction ends, so nobody can
                    // change it between the comparison below and the write.
                    PrepararConsultaChave(*consulta, colunas + filtro + " with lock", Original);
                    consulta->Open();
                    if (consulta->Eof())
                        throw platform::db::DbError(kRegistroMudou);
                    const TLinhaCadastro linha = TLinhaCadastro::DaConsulta(*consulta);
                    // If the user opened "ALFA" and another workstation has since saved "BETA",
                    // the save stops here instead of overwriting that change.
                    if (!Iguais(Ler(linha), Original))
                        throw platform::db::DbError(kRegistroMudou);
                    // Judged by the row just read, not by what the user had on screen. A protected
                    // row can never be deleted; editing it is refused only when the configuration
                    // says so.
                    if ((Acao == TAcaoCadastroSimples::csExcluir ||
                         FDefinicao.BloquearEdicaoProtegida) &&
                        FComandos.Protegido(linha))
                        throw platform::db::DbError(kRegistroInterno);
                    consulta->Close();
                }
                VerificarDescricaoUnica(*consulta, Acao, Original, Dados);
                // The key is taken after the reservation, so two inserts can't both compute the
                // same highest plus one: with 7 as the highest, the first gets 8 and the other
                // fails or comes later.
                if (Acao == TAcaoCadastroSimples::csIncluir && !FDefinicao.CodigoManual) {
                    TCamposCadastro c = CamposDe(Dados);
                    c.Codigo = ProximoCodigo(c.CodigoPai);
                    RegistroDe(Dados, c);
                }
                consulta->SetSQL(FComandos.Comando(
                    Acao, filtro,
                    [this](QString& a, QString& b, QString& c) { AjustarComandos(a, b, c); }));
                // The parameters belong to the statement set just above, so they are filled after
                // SetSQL.
                FComandos.DefinirParametros(*consulta, Acao, CamposDe(Original), CamposDe(Dados));
                AjustarParametrosChave(*consulta, Acao, Original);
                if (Acao != TAcaoCadastroSimples::csExcluir)
                    AjustarParametros(*consulta, Acao, Dados);
                consulta->ExecSQL();
                // Zero rows means nothing was written, and more than one means the filter reached
                // other rows; the rollback undoes both cases.
                if (consulta->RowsAffected() != 1)
                    throw platform::db::DbError(kNaoConfirmou);
                if (Acao == TAcaoCadastroSimples::csExcluir) {
                    PrepararConsultaChave(*consulta, colunas + filtro, Original);
                    consulta->Open();
                    const bool existe = !consulta->Eof();
                    consulta->Close();
                    if (existe)
                        throw platform::db::DbError(kAindaExiste);
                } else {
                    // Read by the key of Dados, because an insert has no key in Original. The
                    // transaction sees its own write, so a value changed by a trigger shows up
                    // here while it can still be rolled back.
                    PrepararConsultaChave(*consulta, colunas + filtro, Dados);
                    consulta->Open();
                    const bool igual = !consulta->Eof() &&
                                       Iguais(Ler(TLinhaCadastro::DaConsulta(*consulta)), Dados);
                    consulta->Close();
                    if (!igual)
                        throw platform::db::DbError(kDivergem);
                }
                consulta.reset();
                Confirmar();
            } catch (const std::exception& e) {
                consulta.reset();
                // An indeterminate outcome gets no rollback and a fixed text, since the data may
                // already be stored.
                if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
                    Mensagem = kIndeterminada;
                    resultado = TConfirmacaoCadastro::ccIndeterminada;
                } else {
                    // A row or table another workstation holds: the one conflict text.
                    const bool emUso = dynamic_cast<const platform::db::LockConflictError*>(&e);
                    // An insert has no original, so the name comes from the new record. Otherwise
                    // it is the name the user opened: renaming "ALFA" to "ALFA NOVA" reports
                    // "ALFA".
                    const T& alvo = Acao == TAcaoCadastroSimples::csIncluir ? Dados : Original;
                    Mensagem = emUso ? MensagemConflitoGravacao(CamposDe(alvo).Descricao)
                                     : platform::db::ErrorText(e);
                    resultado = TConfirmacaoCadastro::ccRejeitada;
                    const QString falha = transacao.Rollback();
                    if (!falha.isEmpty())
                        Mensagem += QString::fromUtf8(" Falha ao reverter a transação: ") + falha;
                }
            }
        } catch (...) {
            FTransacao = nullptr;
            throw;
        }
        FTransacao = nullptr;
        // The outcome is already settled, so a failed close only adds to the message. A confirmed
        // save can therefore come with a text; callers must judge by the result, not by an empty
        // Mensagem.
        try {
            Desconectar();
        } catch (const std::exception& e) {
            Mensagem = (Mensagem + QString::fromUtf8(" Falha ao fechar a conexão: ") +
                        platform::db::ErrorText(e))
                           .trimmed();
        }
        return resultado;
    }

protected:
    void FecharConexaoSemFalhar() {
        try {
            FConexao.Close();
        } catch (...) {
            // The load's own failure is the one reported.
        }
    }

    // Not owned: the connection must outlive the repository.
    platform::db::Connection& FConexao;
    TConfiguracaoGravacaoFireDAC FDefinicao;
    TComandosCadastro FComandos;
    platform::db::WriteTransaction* FTransacao = nullptr;
};

}  // namespace framework
