/*
 * Fills the EFD Contribuições writer from the database and has it produce the file. Gerar drives a
 * run: it clears what the last run left, opens a snapshot transaction, starts the generation,
 * fills block 0, then the parts of block C that the options ask for, and saves. All queries of a
 * run come from one cache of prepared statements, emptied when the run ends. Accounts met along
 * the way still add records to block 0, so finished documents of block C are spooled in batches.
 * Recalcular is a separate step for the same period that Gerar does not call.
 */
#include "tools/sped/efdcontrib/store/geracao_contribuicoes.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "platform/fxutil/texto.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"
#include "tools/sped/efdcontrib/store/geracao_contribuicoes_apoio.h"

namespace tools::efdcontrib {

using platform::base::Currency;
using platform::base::DateToTDateTime;
using platform::base::EErro;
using platform::db::Connection;
using platform::db::Query;
using namespace tools::sped::efdcontrib;

using namespace apoio;

// Turns the company's stored code into the writer's value. Codes 0 to 4 have their own value and
// any other number, such as 5 or -1, becomes indAtivoOutros, so a missing code has to be caught
// before the call.
TFxIndAtiv IndicadorAtividade(int valor) {
    switch (valor) {
        case 0:
            return indAtivIndustrial;
        case 1:
            return indAtivPrestadorServico;
        case 2:
            return indAtivComercio;
        case 3:
            return indAtivoFincanceira;
        case 4:
            return indAtivoImobiliaria;
        default:
            return indAtivoOutros;
    }
}

// Each query sits behind its own pointer, so the references handed out by Consulta stay valid when
// the vector grows. Bloco_0 depends on this: it keeps using its first queries while it adds more.
struct TGeracaoContribuicoes::Consultas {
    std::vector<std::pair<QByteArray, std::unique_ptr<Query>>> lista;
};

TGeracaoContribuicoes::TGeracaoContribuicoes(Connection& conexao, TFxSPEDPisCofins& fx)
    : conexao_(conexao), fx_(fx), consultas_(std::make_unique<Consultas>()) {}

// Defined here because destroying the unique_ptr needs the complete Consultas type, which only
// this source file has.
TGeracaoContribuicoes::~TGeracaoContribuicoes() = default;

// Announces one of the ten main steps. The cancel test comes first, so a cancelled run stops
// before the next step starts; the exception goes up to Gerar, which cleans up and passes it on.
void TGeracaoContribuicoes::Geral(const QString& texto, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoContribuicoes();
    }
    if (progressoGeral_) {
        progressoGeral_(texto, 10, posicao);
    }
}

// Called for every row of a list, so a cancel takes effect between two rows. The test comes before
// the look at the callback and therefore works without a progress display too.
void TGeracaoContribuicoes::Item(const QString& texto, int maximo, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoContribuicoes();
    }
    if (!progressoItem_) {
        return;
    }
    // The window repaints at most every 100 ms; the last row of a list is always shown.
    if (!relogioIniciado_ || relogio_.elapsed() >= 100 || posicao == maximo) {
        // The interval is measured from the last row shown, not from the last call.
        relogio_.start();
        relogioIniciado_ = true;
        progressoItem_(texto, maximo, posicao);
    }
}

// Returns the prepared query kept under this name and creates it on first use. The text counts
// only then, so a name must stand for one statement. A reused query is closed first, which ends
// any reading still going on under the same name. The reference holds until the end of the run,
// when Gerar clears the list.
Query& TGeracaoContribuicoes::Consulta(const char* nome, const QString& texto) {
    for (auto& [n, q] : consultas_->lista) {
        if (n == nome) {
            q->Close();
            return *q;
        }
    }
    auto q = std::make_unique<Query>(conexao_);
    q->SetSQL(texto);
    q->Prepare();
    consultas_->lista.emplace_back(QByteArray(nome), std::move(q));
    return *consultas_->lista.back().second;
}

// Recalculates the coupons, then the outgoing notes, and then marks the notes to be included. It
// receives the same progress and cancel callbacks as a generation, but uses neither the writer nor
// the query cache.
void TGeracaoContribuicoes::Recalcular(const OpcoesContribuicoes& o) {
    TRecalculoContribuicoes r(conexao_, o.dataInicial, o.dataFinal);
    r.SetProgressoGeral(progressoGeral_);
    r.SetCancelado(cancelado_);
    r.RecalcularImpostosCupons();
    r.RecalcularImpostosNFSaida();
    r.MarcarNotasContribuicoes(o.nfe, o.nfs);
}

// The records are gathered in memory and in the block C spool, and the chosen file appears only
// with SaveFileTXT. Any exception, a cancel included, ends the transaction, drops the unfinished
// generation and reaches the caller unchanged. The writer's warnings do not stop the run; they
// stay in erros_ until the next one.
void TGeracaoContribuicoes::Gerar(const OpcoesContribuicoes& o) {
    o_ = o;
    erros_.clear();
    // These caches must not outlive a run: the account set would suppress 0500 records the new
    // file needs, and descriptions or accounts may have changed in the database.
    contas_.clear();
    descricoes_.clear();
    contasCfop_.clear();
    relogioIniciado_ = false;
    documentosNaPassada_ = 0;
    // A failed run's records never reach the next file.
    fx_.CancelaGeracao();
    // A snapshot shows all queries of the run the same state of the data, so block 0 lists the
    // products and units of the very lines that block C reads, even if others commit meanwhile.
    platform::db::TransactionOptions snapshot;
    snapshot.isolation = platform::db::Isolation::Snapshot;
    snapshot.readOnly = true;
    snapshot.wait = false;
    // Shared by the normal and the failing end. The prepared queries go before the transaction
    // they worked in. The transaction only read, so a rollback loses nothing, and the test covers
    // a failure before it was started.
    const auto encerrar = [this] {
        consultas_->lista.clear();
        if (conexao_.InTransaction()) {
            conexao_.Rollback();
        }
    };
    try {
        fx_.SetDelimitador(QStringLiteral("|"));
        fx_.SetReplaceDelimitador(false);
        fx_.SetTrimString(true);
        fx_.SetCurMascara(QStringLiteral("#0.00"));
        // Has to be set before Bloco_Start, because IniciaGeracao runs its initial checks there
        // and reports them through this callback.
        fx_.SetOnError([this](const QString& m) { erros_.append(m); });
        // A zero quantity base or rate per quantity of these records is an empty field.
        TEventsBloco_C& ev = fx_.EventsBloco_C();
        // The two named flags are references and are switched on here; the unnamed ones keep what
        // the writer put in them. The handlers for C485, C491 and C495 work the same way.
        ev.OnBeforeWriteRegistroC481() = [](TRegistroC481&, bool&, bool&, bool& quant,
                                            bool& aliqQuant, bool&) {
            quant = true;
            aliqQuant = true;
        };
        ev.OnBeforeWriteRegistroC485() = [](TRegistroC485&, bool&, bool&, bool& quant,
                                            bool& aliqQuant, bool&) {
            quant = true;
            aliqQuant = true;
        };
        ev.OnBeforeWriteRegistroC491() = [](TRegistroC491&, bool&, bool&, bool& quant,
                                            bool& aliqQuant, bool&) {
            quant = true;
            aliqQuant = true;
        };
        ev.OnBeforeWriteRegistroC495() = [](TRegistroC495&, bool&, bool&, bool& quant,
                                            bool& aliqQuant, bool&) {
            quant = true;
            aliqQuant = true;
        };
        conexao_.StartTransaction(snapshot);
        Bloco_Start();
        Bloco_0();
        // Block C comes after block 0 in the file as well as here, but what it finds can still add
        // accounts to block 0.
        Bloco_C_Start();
        if (o_.nfep) {
            Bloco_C_NFEntradaPropria();
        }
        if (o_.nfe) {
            Bloco_C_NFEntrada();
        }
        if (o_.nfs) {
            Bloco_C_NFSaida();
        }
        if (o_.nfce) {
            Bloco_C_NFCe();
        }
        Geral(QStringLiteral("Gerando Arquivo TXT..."), 10);
        fx_.SaveFileTXT();
        encerrar();
    } catch (...) {
        encerrar();
        fx_.CancelaGeracao();
        throw;
    }
}

// Counts a finished document and spools block C when the batch is full, which keeps its memory use
// bounded. With a batch of 3, documents 3 and 6 trigger a spool and a seventh waits for
// SaveFileTXT. Spooling is used instead of WriteBloco_C(false) because that would write block 0,
// to which AdicionarContaContabil may still add.
void TGeracaoContribuicoes::Passada() {
    if (++documentosNaPassada_ >= documentosPorPassada_) {
        fx_.SpoolBloco_C();
        documentosNaPassada_ = 0;
    }
}

// The period, folder and name must be in place before IniciaGeracao, which checks them and creates
// the temporary output there.
void TGeracaoContribuicoes::Bloco_Start() {
    Geral(QStringLiteral("Iniciando Blocos..."), 1);
    fx_.SetDT_INI(DateToTDateTime(o_.dataInicial));
    fx_.SetDT_FIN(DateToTDateTime(o_.dataFinal));
    const QFileInfo info(o_.arquivo);
    // The path is made absolute, so a relative name is resolved against the current folder once,
    // at the start. The folder goes in first; a bare name given to SetArquivo then leaves it as it
    // is.
    fx_.SetPath(info.absolutePath());
    fx_.SetArquivo(info.fileName());
    fx_.IniciaGeracao();
    fx_.Bloco_A().Abertura().IND_MOV = imSemDados;
    fx_.Bloco_D().Abertura().IND_MOV = imSemDados;
    fx_.Bloco_F().Abertura().IND_MOV = imSemDados;
    fx_.Bloco_P().Abertura().IND_MOV = imSemDados;
}

// --- block 0 ---------------------------------------------------------------------------------

void TGeracaoContribuicoes::Bloco_0() {
    Geral(QStringLiteral("Gerando Bloco 0..."), 2);
    TBloco_0& b = fx_.Bloco_0();
    Query& q0 = Consulta("qrReg0000", QStringLiteral("select * from SP_SPED_PISCOFINS_REG_0000"));
    q0.Open();
    Query& emp = Consulta(
        "qryEmpresa",
        QStringLiteral("select EMP_CNPJCPF, EMP_IND_ATIV, EMP_SPEDPC_TIPOESCRITURACAO, "
                       "EMP_SPEDPC_SITUACAOESPECIAL, EMP_SPEDPC_INCIDENCTRIBUPERIODO, "
                       "EMP_SPEDPC_METODAPROPRCREDCOMUN, EMP_SPEDPC_TIPOCONTRAPURPERIODO, "
                       "EMP_SPEDPC_CRITERIOESCRAPURADOT from TBEMPRESA where EMP_IDEMPRESA = 1"));
    emp.Open();
    // Both the procedure's row and the company's row 1 are needed, since 0000 takes fields from
    // each.
    if (q0.Eof() || emp.Eof()) {
        throw EErro(QStringLiteral("Empresa não cadastrada."));
    }
    // Reads from the current row of q0, which stays open on purpose: the 0140 record further down
    // takes its fields from the same row.
    const Linha l0(q0);
    TRegistro0000& r = *b.Registro0000New();
    r.COD_VER = vlVersao320;
    r.NUM_REC_ANTERIOR.clear();
    r.NOME = l0.T("NOME");
    r.CNPJ = l0.T("CNPJ");
    r.UF = l0.T("UF");
    r.SUFRAMA = l0.T("SUFRAMA");
    r.COD_MUN = Inteiro(q0, "COD_MUN");
    // Refused here because IndicadorAtividade accepts any number and would give a company without
    // a code some activity or other.
    if (emp.FieldByName(QStringLiteral("EMP_IND_ATIV")).IsNull()) {
        throw EErro(QStringLiteral("Indicador de Natureza da Empresa não informada."));
    }
    r.IND_ATIV = IndicadorAtividade(Inteiro(emp, "EMP_IND_ATIV"));
    switch (InteiroOuMensagem(emp, "EMP_SPEDPC_TIPOESCRITURACAO",
                              QStringLiteral("Favor verificar os parametros da Empresa, { Tipo "
                                             "Escrituração PIS e COFINS }"))) {
        case 0:
            r.TIPO_ESCRIT = tpEscrOriginal;
            break;
        case 1: {
            // A rectifying file names the receipt of the file it replaces; the validator
            // refuses one without it.
            const QString recibo = o_.numeroReciboAnterior.trimmed();
            // After trimming, exactly 41 characters are required, so an empty number stops the run
            // just as one of 40 or 42 characters does.
            if (recibo.size() != 41) {
                throw EErro(
                    QStringLiteral("Número do recibo da escrituração anterior não informado."));
            }
            r.TIPO_ESCRIT = tpEscrRetificadora;
            r.NUM_REC_ANTERIOR = recibo;
            break;
        }
        // Any other code leaves the type that the new record started with.
        default:
            break;
    }
    const int situacao = InteiroOuMensagem(
        emp, "EMP_SPEDPC_SITUACAOESPECIAL",
        QStringLiteral("Favor verificar os parametros da Empresa, { Situação Especial PIS e "
                       "COFINS }"));
    // The range test guards the cast: a stored 6 would become a value outside the codes 0 to 5, so
    // it is ignored and the record keeps its initial value. The legal nature below follows the
    // same rule with 0 to 2.
    if (situacao >= 0 && situacao <= 5) {
        r.IND_SIT_ESP = static_cast<TFxIndSitEsp>(situacao);
    }
    const int natureza = InteiroOuMensagem(
        q0, "IND_NAT_PJ",
        QStringLiteral("Favor verificar os parametros da Empresa, { Natureza Jurídica PIS e "
                       "COFINS }"));
    if (natureza >= 0 && natureza <= 2) {
        r.IND_NAT_PJ = static_cast<TFxIndNatPJ>(natureza);
    }
    cnpj0000_ = l0.T("CNPJ");

    Query& q100 = Consulta("qrReg0100", QStringLiteral("select * from SP_SPED_PISCOFINS_REG_0100"));
    q100.Open();
    b.Registro0001New()->IND_MOV = imComDados;
    // The file requires its 0100: without the accountant the validator refuses it.
    if (q100.Eof()) {
        throw EErro(QStringLiteral("Dados do contador não foram configurados!"));
    }
    {
        const Linha l(q100);
        TRegistro0100& c = *b.Registro0100New();
        c.NOME = l.T("NOME");
        c.CPF = l.T("CPF");
        c.CRC = l.T("CRC");
        c.CNPJ = l.T("CNPJ");
        c.CEP = l.T("CEP");
        c.ENDERECO = l.T("ENDERECO");
        c.NUM = l.T("NUM");
        c.COMPL.clear();
        c.BAIRRO = l.T("BAIRRO");
        c.FONE = l.T("FONE");
        c.FAX = l.T("FAX");
        c.EMAIL = l.T("EMAIL");
        c.COD_MUN = Inteiro(q100, "COD_MUN");
    }

    TRegistro0110& r110 = *b.Registro0110New();
    // In this and the next three choices an unknown code leaves the field of the new 0110 as it
    // was; no error is raised.
    switch (Inteiro(emp, "EMP_SPEDPC_INCIDENCTRIBUPERIODO")) {
        case 0:
            r110.COD_INC_TRIB = codEscrOpIncNaoCumulativo;
            break;
        case 1:
            r110.COD_INC_TRIB = codEscrOpIncCumulativo;
            break;
        case 2:
            r110.COD_INC_TRIB = codEscrOpIncAmbos;
            break;
        default:
            break;
    }
    switch (Inteiro(emp, "EMP_SPEDPC_METODAPROPRCREDCOMUN")) {
        case 0:
            r110.IND_APRO_CRED = indMetodoApropriacaoDireta;
            break;
        case 1:
            r110.IND_APRO_CRED = indMetodoDeRateioProporcional;
            break;
        default:
            break;
    }
    switch (Inteiro(emp, "EMP_SPEDPC_TIPOCONTRAPURPERIODO")) {
        case 0:
            r110.COD_TIPO_CONT = codIndTipoConExclAliqBasica;
            break;
        case 1:
            r110.COD_TIPO_CONT = codIndTipoAliqEspecificas;
            break;
        default:
            break;
    }
    // The stored codes are 1, 2 and 9, with a gap, so they are mapped one by one rather than cast
    // from a range.
    switch (Inteiro(emp, "EMP_SPEDPC_CRITERIOESCRAPURADOT")) {
        case 1:
            r110.IND_REG_CUM = codRegimeCaixa;
            break;
        case 2:
            r110.IND_REG_CUM = codRegimeCompetEscritConsolidada;
            break;
        case 9:
            r110.IND_REG_CUM = codRegimeCompetEscritDetalhada;
            break;
        default:
            break;
    }

    // The company is its own single establishment here, with the fixed code 1 and the name, state
    // and city already used in 0000. It is created before the participants, units and products,
    // which belong under a 0140 in the layout.
    TRegistro0140& est = *b.Registro0140New();
    est.COD_EST = QStringLiteral("1");
    est.NOME = l0.T("NOME");
    est.UF = l0.T("UF");
    est.IE = l0.T("IE");
    est.CNPJ = l0.S("CNPJ");
    est.COD_MUN = Inteiro(q0, "COD_MUN");
    est.IM.clear();
    est.SUFRAMA = l0.T("SUFRAMA");

    // Binds the period and the switches of a list procedure. PAR_ECF is set only on request
    // because not every statement has it; the participants' statement does not, hence the false in
    // its call.
    const auto periodo = [this](Query& q, bool ecf) {
        q.ParamByName(QStringLiteral("DT_INICIAL")).SetAsDate(o_.dataInicial);
        q.ParamByName(QStringLiteral("DT_FINAL")).SetAsDate(o_.dataFinal);
        q.ParamByName(QStringLiteral("PAR_NFENTRADA")).SetAsInteger(Flag(o_.nfe));
        q.ParamByName(QStringLiteral("PAR_NFENTRADA_PROPRIA")).SetAsInteger(Flag(o_.nfep));
        q.ParamByName(QStringLiteral("PAR_NFSAIDA")).SetAsInteger(Flag(o_.nfs));
        q.ParamByName(QStringLiteral("PAR_NFSAIDA_A1")).SetAsInteger(0);
        if (ecf) {
            q.ParamByName(QStringLiteral("PAR_ECF")).SetAsInteger(0);
        }
    };
    // Each list is read once; its rows are reported after the reading, which gives their
    // number (the lists hold the period's participants, units and products, not its lines).
    const auto relatar = [this](const QString& prefixo, const QStringList& textos) {
        // Positions run from 1 to total, so the last row equals the maximum and is shown by Item
        // whatever the time elapsed. An empty list reports nothing.
        const int total = static_cast<int>(textos.size());
        for (int i = 0; i < total; ++i) {
            Item(prefixo + textos[i], total, i + 1);
        }
    };

    {
        // The same column list serves the select and the group by, so rows that agree in every
        // column collapse into one 0150. A participant returned for five notes appears once, but
        // two rows that differ in a single column, say the address, both remain.
        const QString colunas = QStringLiteral(
            "COD_PART, NOME, COD_PAIS, CNPJOUCPF, IE, COD_MUN, SUFRAMA, ENDERECO, NUM, COMPL, "
            "BAIRRO, TIPO");
        const QString origem = QStringLiteral(
            " from SP_SPED_PISCOFINS_REG_0150(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA, "
            ":PAR_NFENTRADA_PROPRIA, :PAR_NFSAIDA, :PAR_NFSAIDA_A1) group by ");
        Query& q = Consulta("qrReg0150", QStringLiteral("select ") + colunas + origem + colunas +
                                             QStringLiteral(" order by COD_PART"));
        periodo(q, false);
        q.Open();
        const Linha l(q);
        QStringList textos;
        for (; !q.Eof(); q.Next()) {
            TRegistro0150& p = *b.Registro0150New();
            p.COD_PART = l.T("COD_PART");
            p.NOME = l.T("NOME");
            p.COD_PAIS = QStringLiteral("1058");
            p.COD_MUN = Inteiro(q, "COD_MUN");
            p.SUFRAMA = l.T("SUFRAMA");
            p.ENDERECO = l.T("ENDERECO");
            p.NUM = l.T("NUM");
            p.COMPL = l.T("COMPL");
            p.BAIRRO = l.T("BAIRRO");
            const QString documento = l.T("CNPJOUCPF");
            // A CNPJ has 14 digits and a CPF 11, so the length tells them apart. An empty or
            // shorter document takes the CPF branch, where the registration becomes a single
            // blank.
            if (documento.size() > 13) {
                p.CNPJ = documento;
                // The registration's digits, then at most 14 of them.
                p.IE = platform::fxutil::SomenteNumeros(l.T("IE")).left(14);
            } else {
                p.CPF = documento;
                p.IE = QStringLiteral(" ");
            }
            textos << p.NOME;
        }
        q.Close();
        relatar(QStringLiteral("PARTICIPANTE..."), textos);
    }
    // The products and units of the lines block C lists, from one reading of
    // SP_SPED_PISCOFINS_ITENS (SP_SPED_PISCOFINS_REG_0190 and _0200 each read it whole): the
    // units by text as the engine orders them, the products by number; each unit's
    // description and each product's columns then read as those procedures give them.
    std::set<int> produtos;
    // Sets drop the repeats: product 7 on three lines gives one 0200. They also fix the order in
    // which the records are created.
    std::set<QString> unidades;
    {
        Query& q = Consulta(
            "qryItensDoPeriodo",
            QStringLiteral("select ID_PRODUTO, UNIDADE from SP_SPED_PISCOFINS_ITENS(:DT_INICIAL, "
                           ":DT_FINAL, :PAR_NFENTRADA, :PAR_NFENTRADA_PROPRIA, :PAR_NFSAIDA)"));
        q.ParamByName(QStringLiteral("DT_INICIAL")).SetAsDate(o_.dataInicial);
        q.ParamByName(QStringLiteral("DT_FINAL")).SetAsDate(o_.dataFinal);
        q.ParamByName(QStringLiteral("PAR_NFENTRADA")).SetAsInteger(Flag(o_.nfe));
        q.ParamByName(QStringLiteral("PAR_NFENTRADA_PROPRIA")).SetAsInteger(Flag(o_.nfep));
        q.ParamByName(QStringLiteral("PAR_NFSAIDA")).SetAsInteger(Flag(o_.nfs));
        for (q.Open(); !q.Eof(); q.Next()) {
            // A line may lack one of the two values. Each is tested on its own, so a line without
            // a product still contributes its unit.
            if (!q.Fields(0).IsNull()) {
                produtos.insert(q.Fields(0).AsInteger());
            }
            if (!q.Fields(1).IsNull() && !q.Fields(1).AsString().isEmpty()) {
                unidades.insert(q.Fields(1).AsString());
            }
        }
        q.Close();
    }
    {
        // Only the table's side is put in capitals, so a unit finds its description only if the
        // items procedure delivers it in capitals. If the table has the same unit as both kg and
        // KG, first 1 keeps a single row.
        Query& q = Consulta("qryDescricaoUnidade",
                            QStringLiteral("select first 1 left(trim(u.UNI_DESCRICAO), 250) from "
                                           "TBUNIDADE u where upper(u.UNI_IDUNIDADE) = :UNID"));
        QStringList textos;
        for (const QString& unidade : unidades) {
            q.ParamByName(QStringLiteral("UNID")).SetAsString(unidade);
            q.Open();
            // A unit that is not registered, or has no description, is still listed, with its own
            // code as the description: KG gives KG.
            const bool semDescricao = q.Eof() || q.Fields(0).IsNull();
            TRegistro0190& u = *b.Registro0190New();
            u.UNID = unidade.trimmed();
            u.DESCR = semDescricao ? u.UNID : q.Fields(0).AsString().trimmed();
            // Closed in every round because the same prepared query is opened again with the next
            // unit.
            q.Close();
            textos << u.UNID;
        }
        relatar(QStringLiteral("UNIDADE..."), textos);
    }
    {
        // One row per product, whatever its number of barcodes, since min picks a single one. A
        // blank item type becomes 00. For an NCM stored as 8471.30.12 the genus is 84, the first
        // two digits, and the dots are removed further down, which leaves 84713012.
        Query& q = Consulta(
            "qryProduto0200",
            QStringLiteral("select cast(p.PROD_IDPRODUTO as varchar(60)) as COD_ITEM, "
                           "left(trim(p.PROD_DESCRICAO), 250) as DESCR_ITEM, "
                           "(select min(e.EAN_CODEAN) from TBEAN e where e.EAN_IDPRODUTO = "
                           "p.PROD_IDPRODUTO) as COD_BARRA, '' as COD_ANT_ITEM, "
                           "upper(trim(p.PROD_IDUNIDADE)) as UNID_INV, "
                           "coalesce(nullif(trim(p.PROD_TIPOITEM), ''), '00') as TIPO_ITEM, "
                           "left(trim(p.PROD_CODNCM), 16) as COD_NCM, "
                           "left(FN_SPED_DIGITOS(p.PROD_CODNCM), 2) as COD_GEN, '' as COD_LST, "
                           "cast(p.PROD_ICMS as numeric(9, 2)) as ALIQ_ICMS "
                           "from TBPRODUTO p where p.PROD_IDPRODUTO = :ID"));
        // Created before the first opening and used for every product; it reads whatever row the
        // query is on at that moment.
        const Linha l(q);
        QStringList textos;
        for (const int produto : produtos) {
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(produto);
            q.Open();
            // A product that is no longer in the table gets no 0200 and is not reported. The query
            // is closed before moving on so that the next number can be bound.
            if (q.Eof()) {
                q.Close();
                continue;
            }
            TRegistro0200& p = *b.Registro0200New();
            p.COD_ITEM = l.T("COD_ITEM");
            p.DESCR_ITEM = l.T("DESCR_ITEM");
            p.COD_BARRA = l.T("COD_BARRA");
            p.COD_ANT_ITEM = l.T("COD_ANT_ITEM");
            p.UNID_INV = l.T("UNID_INV");
            p.COD_NCM = platform::fxutil::SomenteNumeros(l.T("COD_NCM"));
            p.EX_IPI.clear();
            p.COD_GEN = l.T("COD_GEN");
            p.COD_LST = l.T("COD_LST");
            p.ALIQ_ICMS = l.M("ALIQ_ICMS");
            const int tipo = Inteiro(q, "TIPO_ITEM");
            // Types 0 to 10 match the enumeration's order and can be cast. 99 lies far from them
            // and is mapped by name, and anything else, such as 11, leaves the record's initial
            // value.
            if (tipo >= 0 && tipo <= 10) {
                p.TIPO_ITEM = static_cast<TFxTipoItem>(tipo);
            } else if (tipo == 99) {
                p.TIPO_ITEM = tiOutras;
            }
            q.Close();
            textos << p.COD_ITEM;
        }
        relatar(QStringLiteral("PRODUTO..."), textos);
    }
}

// Adds the 0500 record of an account the first time its code is met. Blank codes are ignored, so
// callers may pass an empty result of ContaDoCfop straight in. A code without a registered account
// adds nothing.
void TGeracaoContribuicoes::AdicionarContaContabil(const QString& codigo) {
    const QString conta = codigo.trimmed();
    if (conta.isEmpty() || contas_.contains(conta)) {
        return;
    }
    // Remembered before the lookup, so a code that is not in the table is searched for once per
    // run and not again with each item.
    contas_.insert(conta);
    Query& q = Consulta("qryContaContabil",
                        QStringLiteral("select DATA_ALTERACAO, CODIGO_NAT_CONTA, TIPO_CONTA, "
                                       "NIVEL, COD_CONTA_ANALITICA, NOME_CONTA, COD_CONTA_RFB, "
                                       "CNPJ_ESTABELECIMENTO from TB_CONTA_CONTABIL where "
                                       "COD_CONTA_ANALITICA = :COD_CONTA"));
    q.ParamByName(QStringLiteral("COD_CONTA")).SetAsString(conta);
    q.Open();
    if (!q.Eof()) {
        const Linha l(q);
        // Both texts are converted before the record is created, so a conversion that raises
        // leaves no half-filled 0500 in block 0.
        const TFxNaturezaConta natureza = TextoParaNaturezaConta(l.T("CODIGO_NAT_CONTA"));
        const TFxIndCTA tipo = TextoParaIndCTA(l.T("TIPO_CONTA"));
        TRegistro0500& r = *fx_.Bloco_0().Registro0500New();
        r.DT_ALT = l.D("DATA_ALTERACAO");
        r.COD_NAT_CC = natureza;
        r.IND_CTA = tipo;
        r.NIVEL = l.S("NIVEL");
        r.COD_CTA = l.T("COD_CONTA_ANALITICA");
        r.NOME_CTA = l.T("NOME_CONTA");
        r.COD_CTA_REF = l.T("COD_CONTA_RFB");
        r.CNPJ_EST = l.T("CNPJ_ESTABELECIMENTO");
    }
    q.Close();
}

// Looks a description up once per product and run, and answers later calls from memory.
QString TGeracaoContribuicoes::DescricaoProduto(int produto) {
    const auto d = descricoes_.constFind(produto);
    if (d != descricoes_.constEnd()) {
        return *d;
    }
    Query& q = Consulta("qryDescricaoProduto",
                        QStringLiteral("select left(trim(PROD_DESCRICAO), 250) from TBPRODUTO "
                                       "where PROD_IDPRODUTO = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(produto);
    q.Open();
    const QString descricao = q.Eof() ? QString() : q.Fields(0).AsString();
    q.Close();
    // A product that was not found is stored with an empty text, which spares a second search as
    // well.
    descricoes_.insert(produto, descricao);
    return descricao;
}

// Gives the account linked to a CFOP, kept for the run like the descriptions. The inner join
// returns no row when the CFOP is unknown or has no account; both cases give an empty text.
QString TGeracaoContribuicoes::ContaDoCfop(int cfop) {
    const auto c = contasCfop_.constFind(cfop);
    // The test is for presence in the map and not for a non-empty text, so a CFOP known to have no
    // account is answered without a new query.
    if (c != contasCfop_.constEnd()) {
        return *c;
    }
    Query& q = Consulta(
        "qryContaCfop",
        QStringLiteral("select trim(cc.COD_CONTA_ANALITICA) from TBCFOP f join TB_CONTA_CONTABIL "
                       "cc on cc.ID_CONTA_CONTABIL = f.ID_CONTA_CONTABIL where f.CFOP_IDCFOP = "
                       ":CFOP"));
    q.ParamByName(QStringLiteral("CFOP")).SetAsInteger(cfop);
    q.Open();
    const QString conta = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    contasCfop_.insert(cfop, conta);
    return conta;
}

}  // namespace tools::efdcontrib
