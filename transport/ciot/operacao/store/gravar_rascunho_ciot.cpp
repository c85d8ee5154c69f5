// The save of a CIOT draft: the head row under a revision check and every child table brought
// in line with the draft, in one transaction on a connection of its own.
#include <QHash>
#include <QSet>

#include "framework/startup/store/gravacao_transacional.h"
#include "platform/base/recusa.h"
#include "platform/db/query.h"
#include "transport/ciot/operacao/store/consulta_ciot_sql.h"
#include "transport/ciot/operacao/store/repositorio_ciot.h"

namespace transport {

using namespace sql_ciot;

namespace {

// Carries one save: an instance is built for a single draft, runs Executar once and is dropped.
// Its statements all go through the single query q_, so a method must finish reading a result
// before it, or a method it calls, runs the next statement.
class TGravacaoRascunho {
public:
    TGravacaoRascunho(Connection& c, const TRascunhoCIOT& d, int usuario)
        : c_(c), d_(d), usuario_(usuario), q_(c) {}

    // Refusals leave as ERecusa from whichever step finds them, so earlier steps may already have
    // written rows; they count on the surrounding transaction not being committed. The
    // configuration and head checks come first, before any child table is touched.
    TRascunhoCIOTGravado Executar() {
        Configuracao();
        // The insert of a new draft does not set REVISAO, so the head update expects a new row to
        // start at 1. It then moves it to 2, and a new draft comes back with revision 2.
        const int esperada = d_.Id == 0 ? 1 : d_.Revisao;
        id_ = d_.Id;
        // A new draft gets a bare row here, then goes through the same head update as an existing
        // one.
        if (id_ == 0)
            Inserir();
        Cabecalho(esperada);
        // Parties 1, 2 and 4 have fixed sequences; additional contractors, the recipient and the
        // drivers take numbers from 5 up, so 4 stays free even while there is no payee.
        ParteFixa(1, QStringLiteral("CONTRATANTE"), d_.DocumentoContratante, QString());
        ParteFixa(2, QStringLiteral("CONTRATADO"), d_.DocumentoContratado, d_.RNTRC);
        ContratantesAdicionais();
        Destinatario();
        // Payments point at party 4 through SEQ_FAVORECIDO. The payee is therefore written before
        // Pagamentos, and when the draft has none it is removed only after Pagamentos has deleted
        // the payments.
        if (!d_.DocumentoFavorecido.isEmpty())
            ParteFixa(4, QStringLiteral("FAVORECIDO"), d_.DocumentoFavorecido, QString());
        Pagamentos();
        ValePedagio();
        if (d_.DocumentoFavorecido.isEmpty())
            ApagarParte(4);
        Motoristas();
        Documentos();
        ViagemEFrete();
        Veiculos();
        Trecho();
        // Reads the revision back inside the same transaction, so the caller gets the number it
        // must present at the next save.
        Abrir(q_, QStringLiteral("select REVISAO from TBCIOT_OPERACAO where ID_OPERACAO = :ID"),
              {{"ID", Id()}});
        const int revisao = static_cast<int>(Inteiro(q_, "REVISAO"));
        q_.Close();
        return {id_, revisao};
    }

private:
    // QVariant takes a qint64 but has no constructor for long, which is what std::int64_t is on
    // some platforms; naming the type keeps the binding the same on all of them.
    QVariant Id() const { return QVariant::fromValue<qint64>(id_); }

    void Configuracao() {
        // The lock holds the configuration row until the transaction ends, so it cannot be
        // deactivated between this check and the commit.
        Abrir(q_,
              QStringLiteral("select CANAL from TBCIOT_CONFIG where ID_CONFIG = :CFG and "
                             "ID_EMPRESA = 1 and ATIVA = 'S' with lock"),
              {{"CFG", QVariant::fromValue<qint64>(d_.Configuracao)}});
        if (q_.Eof())
            throw ERecusa(QStringLiteral("A configuração selecionada não está ativa."));
        const QString canal = Texto(q_, "CANAL");
        q_.Close();
        // This rule needs the channel, which belongs to the configuration and not to the draft, so
        // it is checked here once the row is read.
        if (d_.Modalidade == kModalidadeTACAgregadoCIOT && canal == kCanalANTT) {
            throw ERecusa(
                QStringLiteral("Selecione uma instituição de pagamento para TAC agregado."));
        }
    }

    // Creates the head row. The origin MDF-e and its series, like the creating user, are written
    // only here: the later update leaves them alone, so saving an existing draft cannot move it to
    // another MDF-e.
    void Inserir() {
        if (d_.NumeroOrigem > 0) {
            // Locks the MDF-e row as well as checking it, so two first saves from the same MDF-e
            // cannot pass the search for a running operation side by side.
            Abrir(q_,
                  QStringLiteral("select ID_MDFE from TBMDFE where ID_MDFE = :NUMERO and ID_SERIE "
                                 "= :SERIE and ID_MODALIDADE = 0 and ID_SITUACAO = 'A' and "
                                 "nullif(trim(XML_CHAVE), '') is null with lock"),
                  {{"NUMERO", d_.NumeroOrigem}, {"SERIE", d_.SerieOrigem}});
            if (q_.Eof())
                throw ERecusa(QStringLiteral("O MDF-e de origem deixou de estar editável."));
            q_.Close();
            // Runs on the same connection, and so under the lock just taken. An MDF-e that already
            // has an operation is refused with that operation's number, for the user to reopen it.
            const std::int64_t andamento =
                OperacaoCIOTEmAndamento(c_, d_.NumeroOrigem, d_.SerieOrigem);
            if (andamento > 0) {
                throw ERecusa(QStringLiteral("O MDF-e já tem uma operação CIOT em andamento (%1). "
                                             "Reabra a operação pelo MDF-e.")
                                  .arg(andamento));
            }
        }
        // Generator values are not given back on rollback, so a save that fails after this point
        // leaves a gap in the numbers.
        id_ = c_.GenId(QStringLiteral("GEN_TBCIOT_OPERACAO"));
        // Without an origin both columns are stored as null, not as 0.
        const bool origem = d_.NumeroOrigem > 0;
        Executar(QStringLiteral("insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, "
                                "CRIADO_POR, MDFE_ORIGEM, SERIE_ORIGEM) values (:ID, :CFG, :MOD, "
                                ":USR, :NUMERO, :SERIE)"),
                 {{"ID", Id()},
                  {"CFG", QVariant::fromValue<qint64>(d_.Configuracao)},
                  {"MOD", d_.Modalidade},
                  {"USR", usuario_},
                  {"NUMERO", origem ? QVariant(d_.NumeroOrigem) : QVariant()},
                  {"SERIE", origem ? QVariant(d_.SerieOrigem) : QVariant()}});
    }

    // Checks and writes in one statement, so nothing can change between the two. With revision 3
    // in the draft, the update matches only a row still at 3 and leaves it at 4; a second screen
    // that also loaded 3 then matches no row and is refused.
    void Cabecalho(int esperada) {
        // The where clause sees the row as it was before the update, so its last condition tests
        // the configuration stored until now; the new one was already checked by Configuracao.
        const int n = Executar(
            QStringLiteral(
                "update TBCIOT_OPERACAO O set ID_CONFIG = :CFG, MODALIDADE = :MOD, INICIO_PREVISTO "
                "= :INICIO, FIM_PREVISTO = :FIM,\r\n"
                "  NATUREZA_CARGA = :NATUREZA, NCM = :NCM, PESO_KG = :PESO, VALOR_FRETE = :FRETE, "
                "REF_CONTRATO = :CONTRATO,\r\n"
                "  REVISAO = REVISAO + 1, ALTERADO_EM = current_timestamp\r\n"
                "where O.ID_OPERACAO = :ID and O.REVISAO = :REV and O.SITUACAO = 'RASCUNHO'\r\n"
                "  and not exists (select 1 from TBCIOT_RESERVA R where R.ID_OPERACAO = "
                "O.ID_OPERACAO)\r\n"
                "  and exists (select 1 from TBCIOT_CONFIG C where C.ID_CONFIG = O.ID_CONFIG and "
                "C.ID_EMPRESA = 1)"),
            {{"CFG", QVariant::fromValue<qint64>(d_.Configuracao)},
             {"MOD", d_.Modalidade},
             {"INICIO", DataOuNulo(d_.Inicio)},
             {"FIM", DataOuNulo(d_.Fim)},
             {"NATUREZA", d_.NaturezaCarga},
             {"NCM", d_.NCM},
             {"PESO", Dinheiro(d_.Peso)},
             {"FRETE", Dinheiro(d_.Frete)},
             {"CONTRATO", d_.Contrato},
             {"ID", Id()},
             {"REV", esperada}});
        // No row updated covers every failed condition alike: operation gone, other revision, no
        // longer RASCUNHO, reserved, or a stored configuration outside company 1. The message does
        // not tell them apart.
        if (n != 1) {
            throw ERecusa(QStringLiteral(
                "A operação mudou ou está reservada. Reabra a ficha antes de gravar."));
        }
    }

    // Removes by sequence whatever the role; when there is no such row it does nothing, so callers
    // need not look first.
    void ApagarParte(int sequencia) {
        Executar(
            QStringLiteral("delete from TBCIOT_PARTE where ID_OPERACAO = :ID and SEQUENCIA = :SEQ"),
            {{"ID", Id()}, {"SEQ", sequencia}});
    }

    // Keeps a party whose sequence is known beforehand: an empty document removes the row, any
    // other text updates it in place or creates it.
    void ParteFixa(int sequencia, const QString& papel, const QString& documento,
                   const QString& rntrc) {
        if (documento.isEmpty()) {
            ApagarParte(sequencia);
            return;
        }
        Executar(
            QStringLiteral("update or insert into TBCIOT_PARTE (ID_OPERACAO, SEQUENCIA, PAPEL, "
                           "DOCUMENTO, RNTRC) values (:ID, :SEQ, :PAPEL, :DOC, :RNTRC) "
                           "matching (ID_OPERACAO, SEQUENCIA)"),
            {{"ID", Id()},
             {"SEQ", sequencia},
             {"PAPEL", papel},
             {"DOC", documento},
             {"RNTRC", NuloSeVazio(rntrc)}});
    }

    // The highest sequence of the operation's rows in the table, 0 when it has none.
    int MaiorSequencia(const QString& tabela) {
        // The table name cannot be a bound parameter, so it goes into the text; the callers pass
        // literals only. An aggregate over no rows still yields one row, with a null that Inteiro
        // turns into 0.
        Abrir(q_,
              QStringLiteral("select max(SEQUENCIA) as SEQ from %1 where ID_OPERACAO = :ID")
                  .arg(tabela),
              {{"ID", Id()}});
        const int maior = static_cast<int>(Inteiro(q_, "SEQ"));
        q_.Close();
        return maior;
    }

    // The highest party sequence, at least `minimo`.
    int BaseParte(int minimo) {
        // With parties 1 and 2 only, a minimum of 4 gives 4 and the next party becomes 5; with 1,
        // 2 and 7 it gives 7 and the next becomes 8.
        return std::max(MaiorSequencia(QStringLiteral("TBCIOT_PARTE")), minimo);
    }

    // (sequence, document) of the rows of one role, by sequence.
    QList<QPair<int, QString>> Partes(const QString& papel) {
        Abrir(q_,
              QStringLiteral("select SEQUENCIA, DOCUMENTO from TBCIOT_PARTE where ID_OPERACAO = "
                             ":ID and PAPEL = :PAPEL order by SEQUENCIA"),
              {{"ID", Id()}, {"PAPEL", papel}});
        // Copied to a list and the query closed, because the callers delete parties while walking
        // the result, and each delete reuses q_.
        QList<QPair<int, QString>> partes;
        while (!q_.Eof()) {
            partes.append({static_cast<int>(Inteiro(q_, "SEQUENCIA")), Texto(q_, "DOCUMENTO")});
            q_.Next();
        }
        q_.Close();
        return partes;
    }

    // For roles other than driver the name and CNH stay at their default, an invalid QVariant,
    // which is stored as null.
    void InserirParte(int sequencia, const QString& papel, const QString& documento,
                      const QVariant& nome = {}, const QVariant& cnh = {}) {
        Executar(QStringLiteral("insert into TBCIOT_PARTE (ID_OPERACAO, SEQUENCIA, PAPEL, "
                                "DOCUMENTO, NOME, CNH) values (:ID, :SEQ, :PAPEL, :DOC, :NOME, "
                                ":CNH)"),
                 {{"ID", Id()},
                  {"SEQ", sequencia},
                  {"PAPEL", papel},
                  {"DOC", documento},
                  {"NOME", nome},
                  {"CNH", cnh}});
    }

    // Matches the stored rows with the draft by document: a row still wanted keeps its sequence,
    // the others go, and only the documents left over are inserted.
    void ContratantesAdicionais() {
        const QString papel = QStringLiteral("CONTRATANTE_ADICIONAL");
        QStringList mantidos;
        for (const auto& [seq, doc] : Partes(papel)) {
            if (d_.ContratantesAdicionais.contains(doc, Qt::CaseInsensitive))
                mantidos.append(doc);
            else
                ApagarParte(seq);
        }
        // Taken after the deletes, so a number freed at the top is used again: with 1, 2, 5 and 6,
        // removing 6 makes the next insert 6.
        int base = BaseParte(4);
        for (const QString& doc : d_.ContratantesAdicionais) {
            if (!mantidos.contains(doc)) {
                InserirParte(++base, papel, doc);
                // Remembering the inserted document too keeps the same text repeated in the draft
                // from creating a second row.
                mantidos.append(doc);
            }
        }
    }

    // The draft holds a single recipient, so more than one stored row is refused instead of
    // choosing which to overwrite. A single row is updated in place and keeps its sequence.
    void Destinatario() {
        const QString papel = QStringLiteral("DESTINATARIO");
        const QList<QPair<int, QString>> atuais = Partes(papel);
        if (atuais.size() > 1) {
            throw ERecusa(
                QStringLiteral("A operação possui múltiplos destinatários. Confira os "
                               "dados antes de gravar."));
        }
        if (atuais.size() == 1) {
            if (d_.DocumentoDestinatario.isEmpty()) {
                ApagarParte(atuais.first().first);
            } else {
                Executar(QStringLiteral("update TBCIOT_PARTE set DOCUMENTO = :DOC where "
                                        "ID_OPERACAO = :ID and SEQUENCIA = :SEQ"),
                         {{"DOC", d_.DocumentoDestinatario},
                          {"ID", Id()},
                          {"SEQ", atuais.first().first}});
            }
        } else if (!d_.DocumentoDestinatario.isEmpty()) {
            // Reached when no recipient is stored. The additional contractors are already written,
            // so the new number comes after theirs.
            InserirParte(BaseParte(4) + 1, papel, d_.DocumentoDestinatario);
        }
    }

    // Rewrites the payments by sequence, all of them to party 4. A stored payment to anyone else
    // stops the save before any payment is changed.
    void Pagamentos() {
        // "is distinct from" also catches a null payee, which a plain <> 4 would let through.
        Abrir(q_,
              QStringLiteral("select first 1 1 as X from TBCIOT_PAGAMENTO where ID_OPERACAO = :ID "
                             "and SEQ_FAVORECIDO is distinct from 4"),
              {{"ID", Id()}});
        const bool outro = !q_.Eof();
        q_.Close();
        if (outro) {
            throw ERecusa(QStringLiteral(
                "Esta ficha exige um único favorecido. Confira os pagamentos já cadastrados."));
        }
        // Without a means of payment or a payee no payment can be kept; clearing them here is also
        // what lets the caller remove party 4 afterwards.
        if (d_.MeioPagamento.isEmpty() || d_.DocumentoFavorecido.isEmpty()) {
            Executar(QStringLiteral("delete from TBCIOT_PAGAMENTO where ID_OPERACAO = :ID"),
                     {{"ID", Id()}});
            return;
        }
        const QString gravar = QStringLiteral(
            "update or insert into TBCIOT_PAGAMENTO (ID_OPERACAO, SEQUENCIA, SEQ_FAVORECIDO, MEIO, "
            "CONDICAO, PARCELA, VENCIMENTO, VALOR)\r\n"
            "values (:ID, :SEQ, 4, :MEIO, :CONDICAO, :PARCELA, :VENCIMENTO, :VALOR) matching "
            "(ID_OPERACAO, SEQUENCIA)");
        // The number of rows that must remain. Going from three instalments to two gives 2: row 3
        // is deleted, and rows 1 and 2 are overwritten below. A term payment with no instalments
        // gives 0, which clears them all.
        const int n = d_.PagamentoAPrazo ? static_cast<int>(d_.Parcelas.size()) : 1;
        Executar(QStringLiteral(
                     "delete from TBCIOT_PAGAMENTO where ID_OPERACAO = :ID and SEQUENCIA > :N"),
                 {{"ID", Id()}, {"N", n}});
        if (d_.PagamentoAPrazo) {
            for (int i = 1; i <= n; ++i) {
                // Sequences and instalment numbers count from 1, the list from 0.
                const TParcelaCIOT& p = d_.Parcelas.at(i - 1);
                Executar(gravar, {{"ID", Id()},
                                  {"SEQ", i},
                                  {"MEIO", d_.MeioPagamento},
                                  {"CONDICAO", QStringLiteral("PRAZO")},
                                  {"PARCELA", i},
                                  {"VENCIMENTO", DataOuNulo(p.Vencimento)},
                                  {"VALOR", Dinheiro(p.Valor)}});
            }
        } else {
            // Instalment number and due date are bound as null on purpose: row 1 may have been the
            // first instalment of an earlier save and would otherwise keep them.
            Executar(gravar, {{"ID", Id()},
                              {"SEQ", 1},
                              {"MEIO", d_.MeioPagamento},
                              {"CONDICAO", QStringLiteral("VISTA")},
                              {"PARCELA", QVariant()},
                              {"VENCIMENTO", QVariant()},
                              {"VALOR", Dinheiro(d_.ValorPagamento)}});
        }
        // The shared statement leaves this column out, since the draft has one receipt reference
        // for the whole payment; it is kept on the first row.
        Executar(QStringLiteral("update TBCIOT_PAGAMENTO set REF_RECEBIMENTO = :REF where "
                                "ID_OPERACAO = :ID and SEQUENCIA = 1"),
                 {{"REF", d_.ReferenciaPagamento}, {"ID", Id()}});
    }

    // Keeps at most one toll component: zero removes it, any other value updates or creates it.
    void ValePedagio() {
        const QString multiplos =
            QStringLiteral("Confira os múltiplos registros de vale-pedágio desta operação.");
        if (d_.ValePedagio.IsZero()) {
            // The number of rows is known only once the delete has run, so this refusal relies on
            // the transaction being abandoned to bring them back.
            if (Executar(QStringLiteral("delete from TBCIOT_COMPONENTE_FRETE where ID_OPERACAO = "
                                        ":ID and TIPO = 'VALE_PEDAGIO'"),
                         {{"ID", Id()}}) > 1) {
                throw ERecusa(multiplos);
            }
            return;
        }
        // The amount can carry more than two decimals; it is stored in cents, halves going away
        // from zero: 10,125 becomes 10,13.
        const QVariant valor = Dinheiro(d_.ValePedagio.RoundHalfAwayFromZero(2));
        const int n = Executar(QStringLiteral("update TBCIOT_COMPONENTE_FRETE set VALOR = :VALOR "
                                              "where ID_OPERACAO = :ID and TIPO = 'VALE_PEDAGIO'"),
                               {{"VALOR", valor}, {"ID", Id()}});
        if (n > 1)
            throw ERecusa(multiplos);
        if (n == 0) {
            // The sequence is shared with the other freight components of the operation, so the
            // highest is taken over all types.
            const int proxima = MaiorSequencia(QStringLiteral("TBCIOT_COMPONENTE_FRETE")) + 1;
            Executar(QStringLiteral("insert into TBCIOT_COMPONENTE_FRETE (ID_OPERACAO, SEQUENCIA, "
                                    "TIPO, NATUREZA, VALOR) values (:ID, :SEQ, 'VALE_PEDAGIO', "
                                    "'C', :VALOR)"),
                     {{"ID", Id()}, {"SEQ", proxima}, {"VALOR", valor}});
        }
    }

    // Drivers are matched by CPF: those no longer in the draft are deleted, those still there get
    // the draft's name and CNH and keep their sequence, and new ones are added at the end.
    void Motoristas() {
        const QString papel = QStringLiteral("MOTORISTA");
        QSet<QString> cpfs;
        for (const TMotoristaCIOT& m : d_.Motoristas)
            cpfs.insert(m.CPF);
        for (const auto& [seq, doc] : Partes(papel)) {
            if (!cpfs.contains(doc))
                ApagarParte(seq);
        }
        int base = BaseParte(4);
        for (const TMotoristaCIOT& m : d_.Motoristas) {
            // The update doubles as the existence test. If the draft repeats a CPF, the second
            // pass updates the row the first one inserted, so the last name and CNH stand.
            const int n =
                Executar(QStringLiteral("update TBCIOT_PARTE set NOME = :NOME, CNH = :CNH "
                                        "where ID_OPERACAO = :ID and PAPEL = 'MOTORISTA' "
                                        "and DOCUMENTO = :DOC"),
                         {{"NOME", m.Nome}, {"CNH", m.CNH}, {"ID", Id()}, {"DOC", m.CPF}});
            if (n == 0)
                InserirParte(++base, papel, m.CPF, m.Nome, m.CNH);
        }
    }

    // All document types share one sequence, the VIAGEM_EFRETE row included, so the highest is
    // taken without looking at the type.
    int BaseDocumento() { return MaiorSequencia(QStringLiteral("TBCIOT_DOCUMENTO")); }

    // Handles only NFE and CTE rows; the VIAGEM_EFRETE one belongs to ViagemEFrete. A document
    // present on both sides is left untouched, sequence included.
    void Documentos() {
        Abrir(q_,
              QStringLiteral("select SEQUENCIA, TIPO, IDENTIFICADOR from TBCIOT_DOCUMENTO where "
                             "ID_OPERACAO = :ID and TIPO in ('NFE', 'CTE')"),
              {{"ID", Id()}});
        QHash<QString, int> gravados;  // type + key -> sequence
        while (!q_.Eof()) {
            gravados.insert(Texto(q_, "TIPO") + u'|' + Texto(q_, "IDENTIFICADOR"),
                            static_cast<int>(Inteiro(q_, "SEQUENCIA")));
            q_.Next();
        }
        q_.Close();
        // Built with the same type + key form as the stored ones, so the two sides can be compared
        // directly.
        QSet<QString> doRascunho;
        for (const TDocumentoViagemCIOT& d : d_.Documentos)
            doRascunho.insert(d.Tipo + u'|' + d.Chave);
        for (auto it = gravados.begin(); it != gravados.end();) {
            if (!doRascunho.contains(it.key())) {
                Executar(QStringLiteral("delete from TBCIOT_DOCUMENTO where ID_OPERACAO = :ID and "
                                        "SEQUENCIA = :SEQ"),
                         {{"ID", Id()}, {"SEQ", it.value()}});
                // erase returns the next position; advancing the old iterator after removing its
                // entry would be invalid.
                it = gravados.erase(it);
            } else {
                ++it;
            }
        }
        // Read after the deletes and counted on in memory, which spares a query for each insert.
        int base = BaseDocumento();
        for (const TDocumentoViagemCIOT& d : d_.Documentos) {
            const QString par = d.Tipo + u'|' + d.Chave;
            if (gravados.contains(par))
                continue;
            // Number and series are cut from the access key by position. In
            // 35270111222333000181550010000001231123456789, the 3 digits from index 22 give series
            // 001 and the 9 from index 25 give number 000000123, leading zeros kept.
            Executar(QStringLiteral("insert into TBCIOT_DOCUMENTO (ID_OPERACAO, SEQUENCIA, TIPO, "
                                    "IDENTIFICADOR, NUMERO, SERIE) values (:ID, :SEQ, :TIPO, "
                                    ":CHAVE, :NUMERO, :SERIE)"),
                     {{"ID", Id()},
                      {"SEQ", ++base},
                      {"TIPO", d.Tipo},
                      {"CHAVE", d.Chave},
                      {"NUMERO", d.Chave.mid(25, 9)},
                      {"SERIE", d.Chave.mid(22, 3)}});
            // Marks the pair as stored, so the same document listed twice in the draft is inserted
            // once.
            gravados.insert(par, base);
        }
    }

    // A text of blanks only counts as empty and removes the row; any other text is stored as
    // typed, without trimming.
    void ViagemEFrete() {
        if (d_.DocumentoViagemEFrete.trimmed().isEmpty()) {
            Executar(QStringLiteral("delete from TBCIOT_DOCUMENTO where ID_OPERACAO = :ID and TIPO "
                                    "= 'VIAGEM_EFRETE'"),
                     {{"ID", Id()}});
            return;
        }
        const int n = Executar(QStringLiteral("update TBCIOT_DOCUMENTO set IDENTIFICADOR = :DOC "
                                              "where ID_OPERACAO = :ID and TIPO = 'VIAGEM_EFRETE'"),
                               {{"DOC", d_.DocumentoViagemEFrete}, {"ID", Id()}});
        // Nothing updated means there was no row yet, so one is added after every other document
        // of the operation.
        if (n == 0) {
            Executar(
                QStringLiteral("insert into TBCIOT_DOCUMENTO (ID_OPERACAO, SEQUENCIA, TIPO, "
                               "IDENTIFICADOR) values (:ID, :SEQ, 'VIAGEM_EFRETE', :DOC)"),
                {{"ID", Id()}, {"SEQ", BaseDocumento() + 1}, {"DOC", d_.DocumentoViagemEFrete}});
        }
    }

    // Sequence 1 is the tractor, updated in place or deleted when the draft has no plate; the
    // implements follow from 2 in the order of the draft.
    void Veiculos() {
        if (!d_.Placa.isEmpty()) {
            Executar(QStringLiteral("update or insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, "
                                    "TIPO_UNIDADE, PLACA, EIXOS) values (:ID, 1, 'TRACAO', :PLACA, "
                                    ":EIXOS) matching (ID_OPERACAO, SEQUENCIA)"),
                     {{"ID", Id()}, {"PLACA", d_.Placa}, {"EIXOS", NuloSeNaoPositivo(d_.Eixos)}});
        } else {
            Executar(QStringLiteral(
                         "delete from TBCIOT_VEICULO where ID_OPERACAO = :ID and SEQUENCIA = 1"),
                     {{"ID", Id()}});
        }
        // Implements are replaced as a whole: deleting them first frees the sequences from 2 on
        // and leaves no remainder when the new list is shorter.
        Executar(QStringLiteral("delete from TBCIOT_VEICULO where ID_OPERACAO = :ID and "
                                "TIPO_UNIDADE = 'IMPLEMENTO'"),
                 {{"ID", Id()}});
        // The first implement, at index 0, gets sequence 2, right after the tractor. Axles or a
        // fleet id of 0 are stored as null.
        for (int i = 0; i < d_.Implementos.size(); ++i) {
            const TImplementoCIOT& imp = d_.Implementos.at(i);
            Executar(QStringLiteral("insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, "
                                    "TIPO_UNIDADE, PLACA, EIXOS, UF, RENAVAM, RNTRC, ID_FROTA)\r\n"
                                    "values (:ID, :SEQ, 'IMPLEMENTO', :PLACA, :EIXOS, :UF, "
                                    ":RENAVAM, :RNTRC, :FROTA)"),
                     {{"ID", Id()},
                      {"SEQ", i + 2},
                      {"PLACA", imp.Placa},
                      {"EIXOS", NuloSeNaoPositivo(imp.Eixos)},
                      {"UF", imp.UF},
                      {"RENAVAM", imp.Renavam},
                      {"RNTRC", imp.RNTRC},
                      {"FROTA", NuloSeNaoPositivo(imp.IdFrota)}});
        }
    }

    // Relies on the flag and not on the value, since 0 is a valid latitude or longitude.
    static QVariant Coordenada(const TAnguloCIOT& a) {
        return a.Informado ? QVariant(a.Valor) : QVariant();
    }

    // The operation has a single stretch, at sequence 1. It is written even when the draft has no
    // places yet, with nulls for whatever is missing.
    void Trecho() {
        Executar(QStringLiteral(
                     "update or insert into TBCIOT_TRECHO (ID_OPERACAO, SEQUENCIA, "
                     "ORIGEM_MUNICIPIO, DESTINO_MUNICIPIO, ORIGEM_CEP, DESTINO_CEP,\r\n"
                     "  DISTANCIA_KM, ORIGEM_LATITUDE, ORIGEM_LONGITUDE, DESTINO_LATITUDE, "
                     "DESTINO_LONGITUDE)\r\n"
                     "values (:ID, 1, :ORIGEM, :DESTINO, :CEP_ORIGEM, :CEP_DESTINO, :DISTANCIA, "
                     ":OLAT, :OLON, :DLAT, :DLON) matching (ID_OPERACAO, SEQUENCIA)"),
                 {{"ID", Id()},
                  {"ORIGEM", NuloSeNaoPositivo(d_.MunicipioOrigem)},
                  {"DESTINO", NuloSeNaoPositivo(d_.MunicipioDestino)},
                  {"CEP_ORIGEM", NuloSeVazio(d_.CEPOrigem)},
                  {"CEP_DESTINO", NuloSeVazio(d_.CEPDestino)},
                  {"DISTANCIA", Dinheiro(d_.Distancia)},
                  {"OLAT", Coordenada(d_.CoordenadasOrigem.Latitude)},
                  {"OLON", Coordenada(d_.CoordenadasOrigem.Longitude)},
                  {"DLAT", Coordenada(d_.CoordenadasDestino.Latitude)},
                  {"DLON", Coordenada(d_.CoordenadasDestino.Longitude)}});
    }

    // The members named Executar hide the free function inside the class, so the call needs its
    // namespace; without it, it would look only among the members.
    int Executar(const QString& sql, TParametros parametros) {
        return sql_ciot::Executar(q_, sql, parametros);
    }

    Connection& c_;
    // Held by reference: the draft must outlive this object, as it does in Gravar, where the
    // object lasts for one expression.
    const TRascunhoCIOT& d_;
    int usuario_;
    Query q_;
    // Stays 0 until Executar takes the draft's id or Inserir generates one; every child statement
    // binds it through Id().
    std::int64_t id_ = 0;
};

// One for the whole program; while no step is set, calling it does nothing.
TAntesDeConfirmar antesDeConfirmar;

}  // namespace

// The step stays in place for every later save until replaced; an empty function removes it.
void DefinirAntesDeConfirmarGravacaoCIOT(std::function<void()> antes) {
    antesDeConfirmar.Definir(std::move(antes));
}

// Runs the whole save inside the transaction helper. The result is filled before the commit, so it
// counts only when the helper returns without throwing.
TRascunhoCIOTGravado TRepositorioCIOT::Gravar(const TRascunhoCIOT& dados, int usuario) {
    TRascunhoCIOTGravado gravado;
    framework::GravarNumaTransacao(
        definicao_,
        [&](Connection& conexao) {
            gravado = TGravacaoRascunho(conexao, dados, usuario).Executar();
            // Placed after the last statement of the save, so a test can interrupt with everything
            // written and nothing yet confirmed.
            antesDeConfirmar();
        },
        [](const QString&) {
            // Uses a type of its own, apart from ERecusa, because the outcome is unknown and not
            // refused. Repeating blindly could duplicate the operation: a draft with Id 0 is
            // inserted anew each time, hence the advice to check first.
            throw EGravacaoCIOTIndeterminada(QStringLiteral(
                "Não foi possível confirmar a gravação. Confira a operação na manutenção antes "
                "de repetir."));
        });
    return gravado;
}

}  // namespace transport
