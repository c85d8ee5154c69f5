#pragma once

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"
#include "tax/ibpt/core/ibpt.h"

#include <functional>
#include <optional>

namespace tax {

// The rows of TB_IBPT as the maintenance tab lists and writes them, on the connection given.
class TRepositorioCadastroIBPT : public IRepositorioCadastroIBPT {
public:
    explicit TRepositorioCadastroIBPT(platform::db::Connection& Conexao);

    // Every column of the NCM rows (TABELA 0) ordered by code and exception; the connection
    // is closed afterwards.
    void Carregar(platform::db::MemoryTable& Destino);
    // The output, input and every CFOP (CODIGO, DESCRICAO) for the row's lookups.
    void CarregarCFOPs(platform::db::MemoryTable& Saidas, platform::db::MemoryTable& Entradas,
                       platform::db::MemoryTable& Devolucoes);
    // A row of a list loaded by Carregar.
    static TDadosCadastroIBPT Ler(const platform::db::MemoryTable& Dataset);
    int Gravar(framework::TAcaoCadastroSimples Acao, const TDadosCadastroIBPT& Original,
               const TDadosCadastroIBPT& Dados, QString& Mensagem) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    platform::db::Connection& FConexao;
};

// The import of a whole table: every row turned inactive, the file's rows written active with
// its percentages and description (CEST, FCP flag and CFOPs kept), and the validity row
// updated, in one transaction. False for a load without lines (nothing touched). A failure is
// rolled back and raised; a lost commit raises "Não foi possível confirmar a carga. ...".
class TPersistenciaCargaIBPT {
public:
    explicit TPersistenciaCargaIBPT(platform::db::ConnectionParams Banco);
    virtual ~TPersistenciaCargaIBPT() = default;
    bool Persistir(const TCargaIBPT& Carga);

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    platform::db::ConnectionParams FBanco;
};

// The same on a connection of "DtmConn_Firebird".
bool PersistirCargaIBPT(const TCargaIBPT& Carga);

// Where and how the table of the company's state is found: the update service's two
// addresses ([IBPT] of config.ini, empty by default: then only the files already in the folder
// serve), the program's folder (the files live in its "IBPT" folder) and the database.
struct TOpcoesAtualizacaoIBPT {
    QString EnderecoVersao;
    QString EnderecoDownload;
    QString PastaPrograma;
    QString CertificadosCA;  // PEM of trusted CAs; empty: the system's store
    int TempoLimiteMs = 60000;
};

// The addresses of [IBPT] (EnderecoVersao, EnderecoDownload) of config.ini and the program's
// folder.
TOpcoesAtualizacaoIBPT OpcoesAtualizacaoIBPT();

// The steps shown to the user while the table is updated (step name and text).
using TEtapaAtualizacaoIBPT = std::function<void(const QString& Etapa, const QString& Texto)>;

// Finds the company state's table (in the folder, else downloaded into it), reads it and
// imports it. Every failure raises with the system's text; nothing is imported then.
class TAtualizacaoIBPT {
public:
    TAtualizacaoIBPT(TOpcoesAtualizacaoIBPT Opcoes, platform::db::ConnectionParams Banco);
    virtual ~TAtualizacaoIBPT() = default;
    void Executar(const TEtapaAtualizacaoIBPT& Etapa = {});
    // The file imported by the last run.
    QString ArquivoUsado() const { return FArquivo; }

protected:
    // The import step (a test may cut its commit).
    virtual bool Persistir(const TCargaIBPT& Carga);
    const platform::db::ConnectionParams& Banco() const { return FBanco; }

private:
    QString UFEmpresa();
    QString VersaoAtual();
    QString ArquivoLocal(const QString& UF);
    QByteArray Baixar(const QString& NomeArquivo);

    TOpcoesAtualizacaoIBPT FOpcoes;
    platform::db::ConnectionParams FBanco;
    QString FArquivo;
};

// The update of the maintenance tab, on "DtmConn_Firebird" with the settings of config.ini.
void AtualizarTabelaIBPT(const TEtapaAtualizacaoIBPT& Etapa = {});

}  // namespace tax
