#pragma once

#include "framework/cadastro/store/gravacao_sessao.h"
#include "platform/db/cached_updates.h"
#include "platform/db/memory_table.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
class DbError;
class WriteTransaction;
}  // namespace platform::db

namespace registrations {

// A select (with its parameters) read into a table.
struct TConsultaTabela {
    QString Sql;
    platform::db::MemoryTable* Destino = nullptr;
    QVariantList Valores;
};
// Reads each select into its table; the connection goes offline after them (or a failure).
void LerConsultas(platform::db::Connection& Conexao, const QVector<TConsultaTabela>& Consultas);

// What the edit sessions of one master row with its detail rows share (customers with their
// phones, suppliers with their phones, carriers with their vehicles): the rows kept in cached
// tables while the user edits them (no link held meanwhile), updates and deletes matched on
// every column as read, one write transaction whose commit may be cut (tests), the read-back
// of what was written, and the import of many records in one transaction.
class TSessaoMestreDetalhe {
public:
    // The tables of the session: the master (every column read by its key) and the detail (its
    // key, its select of the master's code and its column of that code).
    struct TTabelas {
        QString Mestre;
        QString ChaveMestre;
        QString Detalhe;
        QStringList ChaveDetalhe;
        QString SelectDetalhe;
        QString CodigoDetalhe;
        // The generator of a new master's code at its first save (empty: the session takes
        // the code itself).
        QString Gerador;
    };

    virtual ~TSessaoMestreDetalhe();
    TSessaoMestreDetalhe(const TSessaoMestreDetalhe&) = delete;
    TSessaoMestreDetalhe& operator=(const TSessaoMestreDetalhe&) = delete;

    // The detail rows in the cache.
    platform::db::CachedTable& Detalhes() { return FDetalhe; }

protected:
    TSessaoMestreDetalhe(const QString& DefinicaoConexao, TTabelas Tabelas);

    // Commits the save's transaction; whatever fails from here on is indeterminate.
    virtual void ConfirmarTransacao(platform::db::WriteTransaction& Transacao);
    // Takes the connection offline.
    virtual void LiberarConexao();

    // The master row's column (null while none is open) and its trimmed text; an empty
    // text travels as a null, the way an emptied editor leaves its field.
    QVariant ValorMestre(const QString& Coluna) const;
    QString TextoMestre(const QString& Coluna) const;
    static QVariant TextoOuNulo(const QString& Texto);

    // The catalogues on the session's connection, left offline.
    void LerCatalogos(const QVector<TConsultaTabela>& Catalogos) {
        LerConsultas(*FConexao, Catalogos);
    }
    // The cities of a state by name.
    void LerCidades(platform::db::MemoryTable& Cidades, const QString& UF);
    // Runs the reads of an opening; the connection goes offline after them (or after their
    // failure) unless an import's transaction holds it.
    void LerAbertura(const std::function<void()>& Leitura);
    // The master of that code and its detail rows.
    void CarregarMestreDetalhe(int Codigo);
    // Opens the master of that code with its detail rows (the master stays empty when it is
    // not there; Leitura: more reads of the opening), no deletion marked.
    void AbrirRegistro(int Codigo, const std::function<void()>& Leitura = {});
    // Whether the open master row was changed or is new.
    bool MestreAlterado() const;
    // Every detail row changed since it was read, checked by Falta: its text raised when
    // not empty.
    void ValidarDetalhesAlterados(const std::function<QString(int Linha)>& Falta) const;
    // The master's document rules, each failure raised with its text: the document (without
    // its mask) when given, the state registration of the state when ExigeInscricao says so
    // for that document, the postal code of the state.
    void ValidarDocumentos(const QString& ColunaDocumento,
                           const std::function<bool(const QString& Documento)>& ExigeInscricao,
                           const QString& ColunaInscricao, const QString& ColunaCEP,
                           const QString& UF) const;
    // The master's document kept without its mask and its postal code as its 8 digits.
    void NormalizarDocumentoECEP(const QString& ColunaDocumento, const QString& ColunaCEP);
    // A new detail row of the open master (with its code once it has one).
    int NovaLinhaDetalhe();
    // Marks the master and its detail rows for deletion; the save writes it.
    void MarcarExclusao();

    // The re-read with lock before a deletion: whether the master of that code is still
    // there, and the detail rows' columns as they are now.
    bool MestreExisteComTrava(int Codigo);
    QVector<QVector<QVariant>> DetalhesComTrava(int Codigo, const QStringList& Campos);
    // The pending deletes, then the updates and inserts, of detail and master; a failure
    // other than a conflict (which the save names in its own words) raises Falha's text.
    void AplicarMestreDetalhe(const std::function<QString(const platform::db::DbError&)>& Falha);
    virtual void Aplicar() = 0;
    // A new master takes its code from the generator inside the write's transaction; its new
    // detail rows follow it.
    void AtribuirCodigo();
    // The rows read again on the session's connection: after a deletion nothing of the
    // master remains; after a save the master and every detail row equal the cache's, column
    // by column.
    bool ConferirGravacao();
    // The cache's changes accepted as the stored rows.
    void AceitarAlteracoes();

    // The save in one write transaction (the deletion when one was marked): Preparar ends the
    // edit and names the tables to reserve, Verificar checks before the writes, Aceitar runs
    // after the cache's changes were accepted, Registro names the record for a conflict.
    struct TEtapasRegistro {
        std::function<QStringList()> Preparar;
        std::function<void(bool Excluindo)> Verificar;
        std::function<void()> Aceitar;
        std::function<QString(bool Excluindo)> Registro;
    };
    // Codigo: the code written or deleted.
    framework::TDesfechoGravacaoSessao GravarRegistro(const TEtapasRegistro& Etapas, int& Codigo);
    // The same with the outcome in the session's result (Estado, Codigo, Mensagem).
    template <class TResultado>
    TResultado GravarComResultado(const TEtapasRegistro& Etapas) {
        TResultado resultado;
        const auto desfecho = GravarRegistro(Etapas, resultado.Codigo);
        resultado.Estado = desfecho.Estado;
        resultado.Mensagem = desfecho.Mensagem;
        return resultado;
    }
    // Ends the edit, running the checks of the rows changed (a failure raises its text), and
    // the check of a duplicate document before a write (none by default).
    virtual void EncerrarEdicao() = 0;
    virtual void VerificarDocumentoDuplicado() {}
    // One imported record written inside the import's transaction after those checks, and
    // read back.
    void EscreverImportado();

    // Import: one transaction with the tables reserved; the first master whose stored
    // document (normalised, in the column) is this one (0: none) and how many, at most 2.
    void IniciarImportacaoReservando(const QStringList& Tabelas);
    void ConfirmarImportacaoAberta();
    void ReverterImportacaoAberta();
    int LocalizarDocumento(const QString& ColunaDocumento, const QString& Documento,
                           int& Quantidade);

    std::unique_ptr<platform::db::Connection> FConexao;
    platform::db::CachedTable FMestre;
    platform::db::CachedTable FDetalhe;
    std::unique_ptr<platform::db::WriteTransaction> FImportacao;
    int FCodigo = 0;  // the master open (0 while a new one has no code yet)
    int FCodigoExcluido = 0;

private:
    TTabelas FTabelas;
    QString FSelectMestre;
};

}  // namespace registrations
