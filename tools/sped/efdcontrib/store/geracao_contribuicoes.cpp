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

namespace tools::efdcontrib {

using platform::base::Currency;
using platform::base::DateToTDateTime;
using platform::base::EErro;
using platform::db::Connection;
using platform::db::Query;
using namespace tools::sped::efdcontrib;

namespace {

// The columns of the current row of a query.
class Linha {
public:
    explicit Linha(const Query& q) : q_(q) {}
    QString S(const char* c) const { return Campo(c).AsString(); }
    QString T(const char* c) const { return S(c).trimmed(); }
    bool Nulo(const char* c) const { return Campo(c).IsNull(); }
    Currency M(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? Currency() : f.AsCurrency();
    }
    double F(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0.0 : f.AsFloat();
    }
    TDateTime D(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0 : DateToTDateTime(f.AsDate());
    }
    // An integer column: null is 0.
    int I(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0 : f.AsInteger();
    }

private:
    // Each column is looked up by name once and then by its position (the names are the
    // callers' literals, so a known one is found by its address): the large readings ask for
    // some thirty columns of every row.
    const platform::db::Field& Campo(const char* c) const {
        for (const auto& [nome, indice] : indices_) {
            if (nome == c) {
                return q_.Fields(indice);
            }
        }
        const QString procurado = QLatin1String(c);
        for (int i = 0; i < q_.FieldCount(); ++i) {
            if (q_.Fields(i).Name().compare(procurado, Qt::CaseInsensitive) == 0) {
                indices_.emplace_back(c, i);
                return q_.Fields(i);
            }
        }
        return q_.FieldByName(procurado);
    }

    const Query& q_;
    mutable std::vector<std::pair<const char*, int>> indices_;
};

QString MensagemInteiro(const QString& texto) {
    return QStringLiteral("\"%1\" não é um valor inteiro válido").arg(texto);
}

// A column's text as an integer: null is 0, a text that is no number the conversion error.
int InteiroDoTexto(const QString& texto, bool nulo) {
    if (nulo) {
        return 0;
    }
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) {
        throw EErro(MensagemInteiro(texto));
    }
    return n;
}

// A column read as an integer, as above.
int Inteiro(const Query& q, const char* coluna) {
    const auto& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? 0 : InteiroDoTexto(f.AsString(), false);
}

// The same, with the message of the company's setting for a text that is no number.
int InteiroOuMensagem(const Query& q, const char* coluna, const QString& mensagem) {
    try {
        return Inteiro(q, coluna);
    } catch (const EErro&) {
        throw EErro(mensagem);
    }
}

int Flag(bool marcado) {
    return marcado ? 1 : 0;
}

// The PIS/COFINS situations a group keeps, by code: a kept code gives its situation, any
// other the group's default. Worked out once per code, not per line.
class Situacoes {
public:
    explicit Situacoes(const std::initializer_list<int>& mantidos) {
        ordinais_.fill(-1);
        for (const int m : mantidos) {
            const QString texto = QString::number(m).rightJustified(2, QChar('0'));
            for (int i = 0; i < static_cast<int>(stpisNenhum); ++i) {
                if (CstPisParaTexto(static_cast<TFxCstPis>(i)) == texto) {
                    ordinais_[static_cast<std::size_t>(m)] = i;
                    break;
                }
            }
        }
    }
    template <class E>
    E De(int codigo, E padrao) const {
        const int o =
            codigo >= 0 && codigo < 100 ? ordinais_[static_cast<std::size_t>(codigo)] : -1;
        return o < 0 ? padrao : static_cast<E>(o);
    }

private:
    std::array<int, 100> ordinais_{};
};

constexpr std::initializer_list<int> kCstEntradas = {50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63,
                                                     64, 65, 66, 67, 70, 71, 72, 73, 74, 75, 98};
constexpr std::initializer_list<int> kCstSaidas = {1, 2, 3, 4, 5, 6, 7, 8, 9, 49};
const Situacoes kSituacoesEntradas(kCstEntradas);
const Situacoes kSituacoesSaidas(kCstSaidas);

// The ICMS situation of an incoming item by the two digits after its origin.
TFxCstIcms CstIcmsEntrada(const QString& cst) {
    const QString digitos = cst.trimmed().mid(1, 2);
    bool ok = false;
    int codigo = digitos.toInt(&ok);
    if (!ok) {
        codigo = 0;
    }
    // The situations of origin 0 are the ordinals 1 to 11 of the ICMS table.
    static const int situacoes[] = {0, 10, 20, 30, 40, 41, 50, 51, 60, 70, 90};
    for (int i = 0; i < static_cast<int>(std::size(situacoes)); ++i) {
        if (situacoes[i] == codigo) {
            return 1 + i;
        }
    }
    throw EErro(QStringLiteral("CST %1 não tratado, favor contactar suporte técnico").arg(digitos));
}

constexpr TFxCstIcms kIcmsTributadaIntegralmente = 1;

}  // namespace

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

struct TGeracaoContribuicoes::Consultas {
    std::vector<std::pair<QByteArray, std::unique_ptr<Query>>> lista;
};

TGeracaoContribuicoes::TGeracaoContribuicoes(Connection& conexao, TFxSPEDPisCofins& fx)
    : conexao_(conexao), fx_(fx), consultas_(std::make_unique<Consultas>()) {}

TGeracaoContribuicoes::~TGeracaoContribuicoes() = default;

void TGeracaoContribuicoes::Geral(const QString& texto, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoContribuicoes();
    }
    if (progressoGeral_) {
        progressoGeral_(texto, 10, posicao);
    }
}

void TGeracaoContribuicoes::Item(const QString& texto, int maximo, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoContribuicoes();
    }
    if (!progressoItem_) {
        return;
    }
    // The window repaints at most every 100 ms; the last row of a list is always shown.
    if (!relogioIniciado_ || relogio_.elapsed() >= 100 || posicao == maximo) {
        relogio_.start();
        relogioIniciado_ = true;
        progressoItem_(texto, maximo, posicao);
    }
}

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

void TGeracaoContribuicoes::Recalcular(const OpcoesContribuicoes& o) {
    TRecalculoContribuicoes r(conexao_, o.dataInicial, o.dataFinal);
    r.SetProgressoGeral(progressoGeral_);
    r.SetCancelado(cancelado_);
    r.RecalcularImpostosCupons();
    r.RecalcularImpostosNFSaida();
    r.MarcarNotasContribuicoes(o.nfe, o.nfs);
}

void TGeracaoContribuicoes::Gerar(const OpcoesContribuicoes& o) {
    o_ = o;
    erros_.clear();
    contas_.clear();
    descricoes_.clear();
    contasCfop_.clear();
    relogioIniciado_ = false;
    documentosNaPassada_ = 0;
    // A failed run's records never reach the next file.
    fx_.CancelaGeracao();
    platform::db::TransactionOptions snapshot;
    snapshot.isolation = platform::db::Isolation::Snapshot;
    snapshot.readOnly = true;
    snapshot.wait = false;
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
        fx_.SetOnError([this](const QString& m) { erros_.append(m); });
        // A zero quantity base or rate per quantity of these records is an empty field.
        TEventsBloco_C& ev = fx_.EventsBloco_C();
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

void TGeracaoContribuicoes::Passada() {
    if (++documentosNaPassada_ >= documentosPorPassada_) {
        fx_.SpoolBloco_C();
        documentosNaPassada_ = 0;
    }
}

void TGeracaoContribuicoes::Bloco_Start() {
    Geral(QStringLiteral("Iniciando Blocos..."), 1);
    fx_.SetDT_INI(DateToTDateTime(o_.dataInicial));
    fx_.SetDT_FIN(DateToTDateTime(o_.dataFinal));
    const QFileInfo info(o_.arquivo);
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
    if (q0.Eof() || emp.Eof()) {
        throw EErro(QStringLiteral("Empresa não cadastrada."));
    }
    const Linha l0(q0);
    TRegistro0000& r = *b.Registro0000New();
    r.COD_VER = vlVersao320;
    r.NUM_REC_ANTERIOR.clear();
    r.NOME = l0.T("NOME");
    r.CNPJ = l0.T("CNPJ");
    r.UF = l0.T("UF");
    r.SUFRAMA = l0.T("SUFRAMA");
    r.COD_MUN = Inteiro(q0, "COD_MUN");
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
            if (recibo.size() != 41) {
                throw EErro(
                    QStringLiteral("Número do recibo da escrituração anterior não informado."));
            }
            r.TIPO_ESCRIT = tpEscrRetificadora;
            r.NUM_REC_ANTERIOR = recibo;
            break;
        }
        default:
            break;
    }
    const int situacao = InteiroOuMensagem(
        emp, "EMP_SPEDPC_SITUACAOESPECIAL",
        QStringLiteral("Favor verificar os parametros da Empresa, { Situação Especial PIS e "
                       "COFINS }"));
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

    TRegistro0140& est = *b.Registro0140New();
    est.COD_EST = QStringLiteral("1");
    est.NOME = l0.T("NOME");
    est.UF = l0.T("UF");
    est.IE = l0.T("IE");
    est.CNPJ = l0.S("CNPJ");
    est.COD_MUN = Inteiro(q0, "COD_MUN");
    est.IM.clear();
    est.SUFRAMA = l0.T("SUFRAMA");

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
        const int total = static_cast<int>(textos.size());
        for (int i = 0; i < total; ++i) {
            Item(prefixo + textos[i], total, i + 1);
        }
    };

    {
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
        Query& q = Consulta("qryDescricaoUnidade",
                            QStringLiteral("select first 1 left(trim(u.UNI_DESCRICAO), 250) from "
                                           "TBUNIDADE u where upper(u.UNI_IDUNIDADE) = :UNID"));
        QStringList textos;
        for (const QString& unidade : unidades) {
            q.ParamByName(QStringLiteral("UNID")).SetAsString(unidade);
            q.Open();
            const bool semDescricao = q.Eof() || q.Fields(0).IsNull();
            TRegistro0190& u = *b.Registro0190New();
            u.UNID = unidade.trimmed();
            u.DESCR = semDescricao ? u.UNID : q.Fields(0).AsString().trimmed();
            q.Close();
            textos << u.UNID;
        }
        relatar(QStringLiteral("UNIDADE..."), textos);
    }
    {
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
        const Linha l(q);
        QStringList textos;
        for (const int produto : produtos) {
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(produto);
            q.Open();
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

void TGeracaoContribuicoes::AdicionarContaContabil(const QString& codigo) {
    const QString conta = codigo.trimmed();
    if (conta.isEmpty() || contas_.contains(conta)) {
        return;
    }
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
    descricoes_.insert(produto, descricao);
    return descricao;
}

QString TGeracaoContribuicoes::ContaDoCfop(int cfop) {
    const auto c = contasCfop_.constFind(cfop);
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

// --- block C ---------------------------------------------------------------------------------

void TGeracaoContribuicoes::Bloco_C_Start() {
    Geral(QStringLiteral("Iniciando Bloco C..."), 3);
    TBloco_C& c = fx_.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    TRegistroC010& r = *c.RegistroC010New();
    r.CNPJ = cnpj0000_;
    r.IND_ESCRI = IndEscriIndividualizado;
}

namespace {

// A C170 line as read, kept until its note's lines are in item order.
struct LinhaC170 {
    int numero = 0;
    QString numItem, codItem, descrCompl, unid, cfop, cstIcms, cstPis, cstCofins, codCta;
    bool semProduto = true, cfopNulo = true, cstPisNulo = true, cstCofinsNulo = true;
    int produto = 0, cfopNumero = 0;
    double qtd = 0, vlPisF = 0, vlCofinsF = 0;
    Currency vlItem, vlDesc, bcIcms, aliqIcms, vlIcms, bcSt, aliqSt, vlSt, bcIpi, aliqIpi, vlIpi,
        bcPis, aliqPis, vlPis, bcCofins, aliqCofins, vlCofins;
};

// The own notes of a group ("tipo" the condition on NFS_TIPO) as SP_SPED_PISCOFINS_NOTAS
// gives them, by issue day, series and number: only the notes' keys are sorted (the memory
// hardly grows with the period), the notes and their lines are then read by key. Plain
// readings cost far less than the procedures' one SUSPEND per row.
QString NotasProprias(const char* tipo, bool soEmitidas) {
    return QStringLiteral(
               "(select n.NFS_IDNFSAIDA as ID, n.NFS_SERIE as IDSERIE from TBNFSAIDA n "
               "where n.NFS_DTEMISSAO >= cast(:DATAINI as date) "
               "and n.NFS_DTEMISSAO < dateadd(1 day to cast(:DATAFIM as date)) "
               "and n.NFS_SITUACAO in ('E', 'C') and n.NFS_IDTIPODOCUMENTO in ('55', '01') "
               "and coalesce(n.NFS_SPEDCONTRIBUICOES, 'S') = 'S' and %1%2 "
               "order by cast(n.NFS_DTEMISSAO as date), n.NFS_SERIE, n.NFS_IDNFSAIDA) d")
        .arg(QLatin1String(tipo),
             soEmitidas ? QLatin1String(" and n.NFS_SITUACAO = 'E'") : QLatin1String());
}

// C100 of the own notes with the columns and types of SP_SPED_PISCOFINS_C100_PROPRIAS but
// its PIS and COFINS, which the generator adds up from the lines.
QString C100Proprias(const char* tipo, int operacao) {
    return QStringLiteral(
               "select m.NFS_IDNFSAIDA as ID, m.NFS_SERIE as IDSERIE, %2 as IND_OPER, "
               "0 as IND_EMIT, cast('C' || m.NFS_IDCLIENTE as varchar(60)) as COD_PART, "
               "cast(m.NFS_IDTIPODOCUMENTO as varchar(2)) as COD_MOD, "
               "iif(m.NFS_SITUACAO = 'E', 0, 2) as COD_SIT, "
               "cast(m.NFS_SERIE as varchar(3)) as SER, "
               "cast(m.NFS_IDNFSAIDA as varchar(9)) as NUM_DOC, "
               "cast(trim(m.NFS_NFE_CHAVE) as varchar(44)) as CHV_NFE, "
               "cast(m.NFS_DTEMISSAO as date) as DT_DOC, "
               "coalesce(m.NFS_DTSAIDA, cast(m.NFS_DTEMISSAO as date)) as DT_E_S, "
               "cast(coalesce(m.NFS_VLRNOTAFISCAL, 0) as numeric(18, 2)) as VL_DOC, "
               "cast(coalesce(m.NFS_VLRDESCONTO, 0) as numeric(18, 2)) as VL_DESC, "
               "cast(0 as numeric(18, 2)) as VL_ABAT_NT, "
               "cast(coalesce(m.NFS_VLRPRODUTO, 0) as numeric(18, 2)) as VL_MERC, "
               "cast(coalesce(m.NFS_VLRFRETE, 0) as numeric(18, 2)) as VL_FRT, "
               "cast(coalesce(m.NFS_VLRSEGURO, 0) as numeric(18, 2)) as VL_SEG, "
               "cast(coalesce(m.NFS_VLRDESPESA, 0) as numeric(18, 2)) as VL_OUT_DA, "
               "cast(coalesce(m.NFS_VLRBASEICMS, 0) as numeric(18, 2)) as VL_BC_ICMS, "
               "cast(coalesce(m.NFS_VLRICMS, 0) as numeric(18, 2)) as VL_ICMS, "
               "cast(coalesce(m.NFS_VLRBASEST, 0) as numeric(18, 2)) as VL_BC_ICMS_ST, "
               "cast(coalesce(m.NFS_VLRST, 0) as numeric(18, 2)) as VL_ICMS_ST, "
               "cast(coalesce(m.NFS_VLRIPI, 0) as numeric(18, 2)) as VL_IPI, "
               "cast(0 as numeric(18, 2)) as VL_PIS_ST, "
               "cast(0 as numeric(18, 2)) as VL_COFINS_ST from %1 "
               "join TBNFSAIDA m on m.NFS_IDNFSAIDA = d.ID and m.NFS_SERIE = d.IDSERIE "
               "plan join (sort (d n index (IDX_TBNFSAIDA_EMISSAO)), m index (PK_TBNFSAIDA))")
        .arg(NotasProprias(tipo, false))
        .arg(operacao);
}

// The lines of the regular own notes with the columns and types of
// SP_SPED_PISCOFINS_ITENS_PROPRIA (the product and the CFOP as numbers, without the product's
// description and the CFOP's account, read once each), and the unrounded PIS and COFINS that
// make the note's C100. Each note's lines come together in the notes' order, but in the order they
// are stored: the generator puts them in item order.
QString C170Proprias(const char* tipo) {
    return QStringLiteral(
               "select i.NFSI_IDNFSAIDA as ID_NF, i.NFSI_SERIE as ID_SERIE, "
               "i.NFSI_IDNFSAIDAITEM as NUM_ITEM, i.NFSI_IDPRODUTO as ID_PRODUTO, "
               "cast(i.NFSI_QUANTIDADE as numeric(18, 5)) as QTD, "
               "cast(upper(trim(i.NFSI_IDUNIDADE)) as varchar(6)) as UNID, "
               "cast(i.NFSI_VLRTOTAL as numeric(18, 2)) as VL_ITEM, "
               "cast(i.NFSI_VLRDESCONTO as numeric(18, 2)) as VL_DESC, "
               "cast(left(coalesce(cast(i.NFSI_IDCSTA as varchar(1)), '0') || "
               "coalesce(trim(i.NFSI_IDCSTB), ''), 3) as varchar(3)) as CST_ICMS, "
               "i.NFSI_IDCFOP as CFOP, "
               "cast(i.NFSI_VLRBASEICMS as numeric(18, 2)) as VL_BC_ICMS, "
               "cast(i.NFSI_VLRALIQUOTA as numeric(9, 2)) as ALIQ_ICMS, "
               "cast(i.NFSI_VLRICMS as numeric(18, 2)) as VL_ICMS, "
               "cast(i.NFSI_ST_VLRBASEICMS as numeric(18, 2)) as VL_BC_ICMS_ST, "
               "cast(i.NFSI_ST_ALIQUOTA as numeric(9, 2)) as ALIQ_ST, "
               "cast(i.NFSI_ST_VLRICMS as numeric(18, 2)) as VL_ICMS_ST, "
               "cast(i.NFSI_IPI_VLRBASE as numeric(18, 2)) as VL_BC_IPI, "
               "cast(i.NFSI_IPI_ALIQUOTA as numeric(9, 2)) as ALIQ_IPI, "
               "cast(i.NFSI_IPI_VLRIMPOSTO as numeric(18, 2)) as VL_IPI, "
               "cast(trim(i.NFSI_PIS_SITUACAO) as varchar(2)) as CST_PIS, "
               "cast(i.NFSI_PIS_VLRBASE as numeric(18, 2)) as VL_BC_PIS, "
               "cast(i.NFSI_PIS_ALIQUOTA as numeric(18, 4)) as ALIQ_PIS, "
               "cast(i.NFSI_PIS_VLRIMPOSTO as numeric(18, 2)) as VL_PIS, "
               "cast(trim(i.NFSI_COFINS_SITUACAO) as varchar(2)) as CST_COFINS, "
               "cast(i.NFSI_COFINS_VLRBASE as numeric(18, 2)) as VL_BC_COFINS, "
               "cast(i.NFSI_COFINS_ALIQUOTA as numeric(18, 4)) as ALIQ_COFINS, "
               "cast(i.NFSI_COFINS_VLRIMPOSTO as numeric(18, 2)) as VL_COFINS, "
               "i.NFSI_PIS_VLRIMPOSTO as PIS_NOTA, i.NFSI_COFINS_VLRIMPOSTO as COFINS_NOTA "
               "from %1 join TBNFSAIDAITEM i on i.NFSI_IDNFSAIDA = d.ID and "
               "i.NFSI_SERIE = d.IDSERIE "
               "plan join (sort (d n index (IDX_TBNFSAIDA_EMISSAO)), i index (PK_TBNFSAIDAITEM))")
        .arg(NotasProprias(tipo, true));
}

QString ContagemProprias(const char* tipo) {
    return QStringLiteral("select count(*) from %1").arg(NotasProprias(tipo, false));
}

}  // namespace

void TGeracaoContribuicoes::Bloco_C_Notas(int grupo) {
    // The own notes' lines are read for the whole period beside the notes (one reading costs
    // far less than one call per note), in the notes' order: by date, series and number, so
    // the period's lines are never sorted. The suppliers' entries still come from their
    // procedures, note by note.
    struct Grupo {
        const char* texto;
        int posicao;
        const char* notas;
        const char* itens;
    };
    static const Grupo grupos[] = {
        {"Gerando Bloco C, Nota Fiscal de Entrada de Emissão Própria...", 4, "qrRegC100EP",
         "qrRegC170EPPeriodo"},
        {"Gerando Bloco C, Nota Fiscal de Entrada de Emissão de Terceiros...", 5, "qrRegC100E",
         "qrRegC170E"},
        {"Gerando Bloco C, Nota Fiscal de Saida...", 6, "qrRegC100S", "qrRegC170SPeriodo"},
    };
    const Grupo& g = grupos[grupo];
    const bool entrada = grupo != 2;
    const bool terceiros = grupo == 1;
    const bool periodoInteiro = !terceiros;
    const char* tipo = grupo == 0 ? "n.NFS_TIPO = 'E'" : "n.NFS_TIPO is distinct from 'E'";
    Geral(QString::fromUtf8(g.texto), g.posicao);
    TBloco_C& bc = fx_.Bloco_C();

    const auto periodo = [this](Query& q) {
        q.ParamByName(QStringLiteral("DATAINI")).SetAsDate(o_.dataInicial);
        q.ParamByName(QStringLiteral("DATAFIM")).SetAsDate(o_.dataFinal);
    };
    Query& n = Consulta(
        (QByteArray(g.notas) + "Total").constData(),
        terceiros ? QStringLiteral(
                        "select count(*) from SP_SPED_PISCOFINS_NOTAS(:DATAINI, :DATAFIM, 1, 0, 0)")
                  : ContagemProprias(tipo));
    periodo(n);
    n.Open();
    const int total = n.Fields(0).AsInteger();
    n.Close();
    Query& q =
        Consulta(g.notas, terceiros ? QStringLiteral("select * from SP_SPED_PISCOFINS_REG_C100_NFE("
                                                     ":DATAINI, :DATAFIM) order by DT_DOC")
                                    : C100Proprias(tipo, grupo == 0 ? 0 : 1));
    periodo(q);
    q.Open();
    Query& qi = Consulta(
        g.itens, terceiros ? QStringLiteral("select * from SP_SPED_PISCOFINS_REG_C170E(:ID_NF)")
                           : C170Proprias(tipo));
    if (periodoInteiro) {
        periodo(qi);
        qi.Open();
    }
    const Linha l(q);
    const Linha li(qi);
    // One line as read: the own notes' lines carry the product's and the CFOP's number, whose
    // description and account come from the readings of each product and CFOP once.
    const auto ler = [&] {
        LinhaC170 x;
        x.numItem = li.S("NUM_ITEM");
        if (!periodoInteiro) {
            x.codItem = li.S("COD_ITEM");
            x.descrCompl = li.S("DESCR_COMPL");
            x.codCta = li.T("COD_CTA");
        } else {
            x.numero = li.I("NUM_ITEM");
            x.semProduto = li.Nulo("ID_PRODUTO");
            x.produto = li.I("ID_PRODUTO");
            x.cfopNulo = li.Nulo("CFOP");
            x.cfopNumero = li.I("CFOP");
        }
        x.unid = li.S("UNID");
        x.cfop = li.S("CFOP");
        x.qtd = li.F("QTD");
        x.vlItem = li.M("VL_ITEM");
        x.vlDesc = li.M("VL_DESC");
        x.cstIcms = entrada ? li.S("CST_ICMS") : QString();
        x.bcIcms = li.M("VL_BC_ICMS");
        x.aliqIcms = li.M("ALIQ_ICMS");
        x.vlIcms = li.M("VL_ICMS");
        x.bcSt = li.M("VL_BC_ICMS_ST");
        x.aliqSt = li.M("ALIQ_ST");
        x.vlSt = li.M("VL_ICMS_ST");
        x.bcIpi = li.M("VL_BC_IPI");
        x.aliqIpi = li.M("ALIQ_IPI");
        x.vlIpi = li.M("VL_IPI");
        x.bcPis = li.M("VL_BC_PIS");
        x.aliqPis = li.M("ALIQ_PIS");
        x.bcCofins = li.M("VL_BC_COFINS");
        x.aliqCofins = li.M("ALIQ_COFINS");
        if (entrada) {
            x.vlPis = li.M("VL_PIS");
            x.vlCofins = li.M("VL_COFINS");
        } else {
            x.vlPisF = li.F("VL_PIS");
            x.vlCofinsF = li.F("VL_COFINS");
        }
        x.cstPisNulo = li.Nulo("CST_PIS");
        x.cstPis = li.S("CST_PIS");
        x.cstCofinsNulo = li.Nulo("CST_COFINS");
        x.cstCofins = li.S("CST_COFINS");
        return x;
    };
    const auto montar = [&](const LinhaC170& x) {
        TRegistroC170& it = *bc.RegistroC170New();
        it.NUM_ITEM = x.numItem;
        if (!periodoInteiro) {
            it.COD_ITEM = x.codItem;
            it.DESCR_COMPL = x.descrCompl;
        } else if (!x.semProduto) {
            it.COD_ITEM = QString::number(x.produto);
            it.DESCR_COMPL = DescricaoProduto(x.produto);
        }
        it.UNID = x.unid;
        it.CFOP = x.cfop;
        it.QTD = x.qtd;
        it.VL_ITEM = x.vlItem;
        it.VL_DESC = x.vlDesc;
        it.IND_MOV = mfNao;
        it.IND_APUR = iaMensal;
        it.CST_IPI = stipiEntradaIsenta;
        it.COD_NAT.clear();
        it.COD_ENQ.clear();
        it.CST_ICMS = entrada ? CstIcmsEntrada(x.cstIcms) : kIcmsTributadaIntegralmente;
        it.VL_BC_ICMS = x.bcIcms;
        it.ALIQ_ICMS = x.aliqIcms;
        it.VL_ICMS = x.vlIcms;
        it.VL_BC_ICMS_ST = x.bcSt;
        it.ALIQ_ST = x.aliqSt;
        it.VL_ICMS_ST = x.vlSt;
        it.VL_BC_IPI = x.bcIpi;
        it.ALIQ_IPI = x.aliqIpi;
        it.VL_IPI = x.vlIpi;
        it.VL_BC_PIS = x.bcPis;
        it.ALIQ_PIS_PERC = x.aliqPis;
        it.VL_BC_COFINS = x.bcCofins;
        it.ALIQ_COFINS_PERC = x.aliqCofins;
        if (entrada) {
            it.VL_PIS = x.vlPis;
            it.VL_COFINS = x.vlCofins;
        } else {
            it.VL_PIS = x.vlPisF;
            it.VL_COFINS = x.vlCofinsF;
        }
        if (!periodoInteiro) {
            it.COD_CTA = x.codCta;
        } else if (!x.cfopNulo) {
            it.COD_CTA = ContaDoCfop(x.cfopNumero);
        }
        const Situacoes& mantidos = entrada ? kSituacoesEntradas : kSituacoesSaidas;
        it.CST_PIS = mantidos.De(InteiroDoTexto(x.cstPis, x.cstPisNulo), stpisOutrasOperacoes);
        it.CST_COFINS =
            mantidos.De(InteiroDoTexto(x.cstCofins, x.cstCofinsNulo), stcofinsOutrasOperacoes);
        AdicionarContaContabil(it.COD_CTA);
    };
    std::vector<LinhaC170> daNotaLida;
    for (int linha = 1; !q.Eof(); ++linha) {
        TRegistroC100& c = *bc.RegistroC100New();
        const int oper = Inteiro(q, "IND_OPER");
        if (oper == 0 || oper == 1) {
            c.IND_OPER = static_cast<TFxIndTipoOper>(oper);
        }
        const int emitente = Inteiro(q, "IND_EMIT");
        if (emitente == 0 || emitente == 1) {
            c.IND_EMIT = static_cast<TFxEmitente>(emitente);
        }
        const int sit = Inteiro(q, "COD_SIT");
        const auto identificacao = [&] {
            c.COD_PART = l.T("COD_PART");
            c.COD_MOD = l.T("COD_MOD");
            c.SER = l.T("SER");
            c.NUM_DOC = l.T("NUM_DOC");
            c.CHV_NFE = l.T("CHV_NFE");
        };
        const auto completa = [&] {
            identificacao();
            c.DT_DOC = l.D("DT_DOC");
            c.DT_E_S = l.D("DT_E_S");
            c.VL_DOC = l.M("VL_DOC");
            c.IND_PGTO = tpSemPagamento;
            c.VL_DESC = l.M("VL_DESC");
            c.VL_ABAT_NT = l.M("VL_ABAT_NT");
            c.VL_MERC = l.M("VL_MERC");
            c.VL_FRT = l.M("VL_FRT");
            c.VL_SEG = l.M("VL_SEG");
            c.VL_OUT_DA = l.M("VL_OUT_DA");
            c.VL_BC_ICMS = l.M("VL_BC_ICMS");
            c.VL_ICMS = l.M("VL_ICMS");
            c.VL_BC_ICMS_ST = l.M("VL_BC_ICMS_ST");
            c.VL_ICMS_ST = l.M("VL_ICMS_ST");
            c.VL_IPI = l.M("VL_IPI");
            if (terceiros) {
                c.VL_PIS = Currency::FromDoubleBankers(l.F("VL_PIS"));
                c.VL_COFINS = Currency::FromDoubleBankers(l.F("VL_COFINS"));
            }
            c.VL_PIS_ST = l.M("VL_PIS_ST");
            c.VL_COFINS_ST = l.M("VL_COFINS_ST");
        };
        bool lerItens = false;
        if (terceiros) {
            completa();
            if (sit == 0) {
                c.COD_SIT = sdfRegular;
            } else if (sit == 2) {
                c.COD_SIT = sdfCancelado;
            }
            lerItens = true;
        } else if (sit == 0) {
            completa();
            c.COD_SIT = sdfRegular;
            lerItens = true;
        } else if (sit == 2) {
            c.COD_PART = l.T("COD_PART");
            c.COD_SIT = sdfCancelado;
            c.COD_MOD = l.T("COD_MOD");
            c.SER = l.T("SER");
            c.NUM_DOC = l.T("NUM_DOC");
            c.CHV_NFE = l.T("CHV_NFE");
        }
        if (lerItens && !periodoInteiro) {
            qi.ParamByName(QStringLiteral("ID_NF")).SetAsInteger(l.I("ID"));
            for (qi.Open(); !qi.Eof(); qi.Next()) {
                montar(ler());
            }
            qi.Close();
        } else if (lerItens) {
            // The note's PIS and COFINS are its lines' sums rounded as the engine rounds a
            // sum of four decimals into two (half away from zero).
            const int id = l.I("ID");
            const int serie = l.I("IDSERIE");
            Currency pis, cofins;
            daNotaLida.clear();
            for (; !qi.Eof() && li.I("ID_NF") == id && li.I("ID_SERIE") == serie; qi.Next()) {
                daNotaLida.push_back(ler());
                pis += li.M("PIS_NOTA");
                cofins += li.M("COFINS_NOTA");
            }
            c.VL_PIS = pis.RoundHalfAwayFromZero(2);
            c.VL_COFINS = cofins.RoundHalfAwayFromZero(2);
            std::stable_sort(
                daNotaLida.begin(), daNotaLida.end(),
                [](const LinhaC170& a, const LinhaC170& b) { return a.numero < b.numero; });
            for (const LinhaC170& x : daNotaLida) {
                montar(x);
            }
        }
        q.Next();
        Item(q.Eof() ? QStringLiteral("NF...") : QStringLiteral("NF...") + l.T("NUM_DOC"), total,
             linha);
        Passada();
    }
    q.Close();
    qi.Close();
    if (grupo != 0) {
        Geral(QStringLiteral("BLOCO C"), 3);
    }
}

namespace {

// The engine's trim: blanks (code 32) only, at both ends.
QString AparaBrancos(const QString& texto) {
    qsizetype ini = 0;
    qsizetype fim = texto.size();
    while (ini < fim && texto[ini] == QChar(' ')) {
        ++ini;
    }
    while (fim > ini && texto[fim - 1] == QChar(' ')) {
        --fim;
    }
    return texto.mid(ini, fim - ini);
}

// Two texts of a group key as the engine orders them in the ISO 8859-1 database: character
// by character, a text before the longer texts it begins (the keys are trimmed, so trailing
// blanks never decide); a null before every text.
int CompararChave(bool nuloA, const QString& a, bool nuloB, const QString& b) {
    if (nuloA || nuloB) {
        return nuloA == nuloB ? 0 : (nuloA ? -1 : 1);
    }
    return a.compare(b, Qt::CaseSensitive);
}

// One C175 of an NFC-e: the keys SP_SPED_PISCOFINS_REG_C175_NFCE groups its lines by and
// the sums of the group, unrounded.
struct GrupoC175 {
    int cfop = 0;
    bool cstPisNulo = true, cstCofinsNulo = true;
    QString cstPis, cstCofins, conta;
    Currency aliqPis, aliqCofins;
    bool temOperacao = false;
    Currency operacao, desconto, bcPis, pis, bcCofins, cofins;

    int Comparar(const GrupoC175& o) const {
        if (cfop != o.cfop) {
            return cfop < o.cfop ? -1 : 1;
        }
        if (const int c = CompararChave(cstPisNulo, cstPis, o.cstPisNulo, o.cstPis)) {
            return c;
        }
        if (aliqPis != o.aliqPis) {
            return aliqPis < o.aliqPis ? -1 : 1;
        }
        if (const int c = CompararChave(cstCofinsNulo, cstCofins, o.cstCofinsNulo, o.cstCofins)) {
            return c;
        }
        if (aliqCofins != o.aliqCofins) {
            return aliqCofins < o.aliqCofins ? -1 : 1;
        }
        return CompararChave(false, conta, false, o.conta);
    }
};

}  // namespace

void TGeracaoContribuicoes::Bloco_C_NFCe() {
    Geral(QStringLiteral("Gerando Bloco C, Nota Fiscal de Consumidor NFCE..."), 9);
    TBloco_C& bc = fx_.Bloco_C();
    const auto periodo = [this](Query& q) {
        q.ParamByName(QStringLiteral("DT_INICIAL")).SetAsDate(o_.dataInicial);
        q.ParamByName(QStringLiteral("DT_FINAL")).SetAsDate(o_.dataFinal);
    };
    Query& n = Consulta("qryRegC100_NFCETotal",
                        QStringLiteral("select QUANTIDADE from SP_SPED_PISCOFINS_CONTAR_NFCE("
                                       ":DT_INICIAL, :DT_FINAL)"));
    periodo(n);
    n.Open();
    const int total = n.Fields(0).AsInteger();
    n.Close();
    // The coupons as SP_SPED_PISCOFINS_REG_C100_NFCE gives them (by issue time and id: only
    // their keys are sorted), each followed by its lines that are not cancelled (none for a
    // cancelled coupon). The program adds up the coupon's C100 and groups its C175 with the
    // arithmetic and the group order of SP_SPED_PISCOFINS_REG_C100_NFCE and
    // SP_SPED_PISCOFINS_REG_C175_NFCE: one plain reading costs far less than their SUSPEND
    // per row and a sort per coupon.
    Query& q = Consulta(
        "qryRegC100_NFCELinhas",
        QStringLiteral(
            "select d.ID as ID_CPFISCAL, "
            "iif(coalesce(k.CUF_CANCELADO, 'N') = 'S', '02', '00') as COD_SIT, "
            "cast(k.DFE_NUMERO as varchar(9)) as NUM_DOC, "
            "cast(trim(k.DFE_CHAVE) as varchar(44)) as CHV_NFCE, k.DFE_SERIE as SER_NFCE, "
            "cast(k.CUF_DTEMISSAO as date) as DT_DOC, i.CFI_IDITEM as ITEM, i.CFOP, "
            "i.CFI_VLRTOTAL, i.CFI_VLRDESCONTO, i.CFI_VLRDESCONTO_RATEIO, i.CFI_VLRACRESCIMO, "
            "i.CFI_VLRACRESCIMO_RATEIO, i.ICMS_VBC, i.ICMS_VIMPOSTO, i.PIS_CST, i.PIS_VBC, "
            "i.PIS_VALIQ, i.PIS_VIMPOSTO, i.COFINS_CST, i.COFINS_VBC, i.COFINS_VALIQ, "
            "i.COFINS_VIMPOSTO, i.COD_CTA "
            "from (select c.CUF_IDCPFISCAL as ID from TBCUPOMFISCAL c where c.DFE_MODELO = 65 "
            "and c.CUF_DTEMISSAO >= cast(:DT_INICIAL as date) "
            "and c.CUF_DTEMISSAO < dateadd(1 day to cast(:DT_FINAL as date)) "
            "order by c.CUF_DTEMISSAO, c.CUF_IDCPFISCAL) d "
            "join TBCUPOMFISCAL k on k.CUF_IDCPFISCAL = d.ID "
            "left join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = d.ID "
            "and coalesce(i.CFI_CANCELADO, 'N') = 'N' and coalesce(k.CUF_CANCELADO, 'N') <> 'S'"));
    periodo(q);
    q.Open();
    const Linha l(q);
    std::vector<GrupoC175> grupos;
    const auto arredondado = [](Currency v) { return v.RoundHalfAwayFromZero(2); };
    for (int linha = 1; !q.Eof(); ++linha) {
        Item(QStringLiteral("NFCe..."), total, linha);
        TRegistroC100& c = *bc.RegistroC100New();
        c.IND_OPER = tpSaidaPrestacao;
        c.IND_EMIT = edEmissaoPropria;
        c.COD_MOD = QStringLiteral("65");
        c.CHV_NFE = l.S("CHV_NFCE");
        c.NUM_DOC = l.S("NUM_DOC");
        c.SER = QString::number(Inteiro(q, "SER_NFCE")).rightJustified(3, QChar('0'));
        const int id = l.I("ID_CPFISCAL");
        if (l.T("COD_SIT") != QLatin1String("00")) {
            c.COD_SIT = sdfCancelado;
            for (; !q.Eof() && l.I("ID_CPFISCAL") == id; q.Next()) {
            }
            Passada();
            continue;
        }
        c.COD_SIT = sdfRegular;
        c.IND_PGTO = tpVista;
        c.IND_FRT = tfSemCobrancaFrete;
        c.DT_DOC = l.D("DT_DOC");
        c.DT_E_S = l.D("DT_DOC");
        // The coupon's sums (a null value of the goods in every line makes the document's
        // value zero) and its groups.
        bool temMercadoria = false;
        Currency mercadoria, desconto, acrescimo, bcIcms, icms, pis, cofins;
        grupos.clear();
        for (; !q.Eof() && l.I("ID_CPFISCAL") == id; q.Next()) {
            if (l.Nulo("ITEM")) {
                continue;
            }
            const bool semValor = l.Nulo("CFI_VLRTOTAL");
            const Currency valor = l.M("CFI_VLRTOTAL");
            const Currency descontoLinha = l.M("CFI_VLRDESCONTO") + l.M("CFI_VLRDESCONTO_RATEIO");
            const Currency acrescimoLinha =
                l.M("CFI_VLRACRESCIMO") + l.M("CFI_VLRACRESCIMO_RATEIO");
            temMercadoria = temMercadoria || !semValor;
            mercadoria += valor;
            desconto += descontoLinha;
            acrescimo += acrescimoLinha;
            bcIcms += l.M("ICMS_VBC");
            icms += l.M("ICMS_VIMPOSTO");
            pis += l.M("PIS_VIMPOSTO");
            cofins += l.M("COFINS_VIMPOSTO");
            GrupoC175 chave;
            chave.cfop = l.Nulo("CFOP") ? 5102 : l.I("CFOP");
            chave.cstPisNulo = l.Nulo("PIS_CST");
            chave.cstPis = AparaBrancos(l.S("PIS_CST"));
            chave.aliqPis = l.M("PIS_VALIQ");
            chave.cstCofinsNulo = l.Nulo("COFINS_CST");
            chave.cstCofins = AparaBrancos(l.S("COFINS_CST"));
            chave.aliqCofins = l.M("COFINS_VALIQ");
            chave.conta = AparaBrancos(l.S("COD_CTA"));
            auto g = std::find_if(grupos.begin(), grupos.end(),
                                  [&](const GrupoC175& x) { return x.Comparar(chave) == 0; });
            if (g == grupos.end()) {
                grupos.push_back(std::move(chave));
                g = std::prev(grupos.end());
            }
            if (!semValor) {
                g->temOperacao = true;
                g->operacao += valor - descontoLinha + acrescimoLinha;
            }
            g->desconto += descontoLinha;
            g->bcPis += l.M("PIS_VBC");
            g->pis += l.M("PIS_VIMPOSTO");
            g->bcCofins += l.M("COFINS_VBC");
            g->cofins += l.M("COFINS_VIMPOSTO");
        }
        c.VL_DOC = temMercadoria ? arredondado(mercadoria - desconto + acrescimo) : Currency();
        c.VL_DESC = arredondado(desconto);
        c.VL_MERC = arredondado(mercadoria);
        c.VL_BC_ICMS = arredondado(bcIcms);
        c.VL_ICMS = arredondado(icms);
        c.VL_PIS = arredondado(pis);
        c.VL_COFINS = arredondado(cofins);
        std::sort(grupos.begin(), grupos.end(),
                  [](const GrupoC175& a, const GrupoC175& b) { return a.Comparar(b) < 0; });
        for (const GrupoC175& g : grupos) {
            TRegistroC175& it = *bc.RegistroC175New();
            it.CFOP = QString::number(g.cfop);
            it.VL_OPR = g.temOperacao ? arredondado(g.operacao) : Currency();
            it.VL_DESC = arredondado(g.desconto);
            it.CST_PIS = kSituacoesSaidas.De(InteiroDoTexto(g.cstPis, g.cstPisNulo),
                                             stpisValorAliquotaNormal);
            it.VL_BC_PIS = arredondado(g.bcPis);
            it.ALIQ_PIS = g.aliqPis;
            it.VL_PIS = arredondado(g.pis);
            it.CST_COFINS = kSituacoesSaidas.De(InteiroDoTexto(g.cstCofins, g.cstCofinsNulo),
                                                stcofinsValorAliquotaNormal);
            it.VL_BC_COFINS = arredondado(g.bcCofins);
            it.ALIQ_COFINS = g.aliqCofins;
            it.VL_COFINS = arredondado(g.cofins);
            it.COD_CTA = g.conta;
            it.INFO_COMPL.clear();
            AdicionarContaContabil(it.COD_CTA);
        }
        Passada();
    }
    q.Close();
}

}  // namespace tools::efdcontrib
