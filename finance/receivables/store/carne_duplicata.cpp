/*
 * Gathers what a payment booklet needs: the company's data and one parcel per title, chosen either
 * by title codes or by an invoice. The two free functions at the end are the checked entrances:
 * they validate the request, call the query interface and, for an invoice, refuse an empty result.
 * The query class opens a connection for each call, reads the company first and then the titles on
 * the same query object. Both title reads yield the same column names, so one row reader serves
 * them.
 */
#include "finance/receivables/store/carne_duplicata.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"

#include <QStringList>
#include <algorithm>

namespace finance {

using platform::db::Query;

namespace {

QString Texto(const Query& q, const char* campo) {
    return VariantParaTexto(q.FieldByName(QLatin1String(campo)).Value());
}

// Reads the company row with the fixed id 1. Without that row the fields keep the values they came
// with, which are the defaults because both callers reset the data first. The query is closed at
// the end so the caller can reuse it for the titles.
void LerEmpresa(Query& q, TEmpresaCarneDuplicata& e) {
    q.SetSQL(QStringLiteral(
        "select EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO, "
        "EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_CEP, EMP_FONE, EMP_PRACAPGTO, EMP_CONDICOES, "
        "EMP_OBSCARNE, EMP_CNPJCPF, EMP_INSCESTRG from TBEMPRESA where EMP_IDEMPRESA = 1"));
    q.Open();
    if (!q.Eof()) {
        e.RazaoSocial = Texto(q, "EMP_RAZAOSOCIAL");
        e.NomeFantasia = Texto(q, "EMP_NOMEFANTASIA");
        e.Endereco = Texto(q, "EMP_ENDERECO");
        e.Numero = Texto(q, "EMP_NUMERO");
        e.Complemento = Texto(q, "EMP_COMPLEMENTO");
        e.Bairro = Texto(q, "EMP_BAIRRO");
        e.Cidade = Texto(q, "EMP_CIDADE");
        e.UF = Texto(q, "EMP_UF");
        e.CEP = Texto(q, "EMP_CEP");
        e.Fone = Texto(q, "EMP_FONE");
        e.PracaPagamento = Texto(q, "EMP_PRACAPGTO");
        e.Condicoes = Texto(q, "EMP_CONDICOES");
        e.ObsCarne = Texto(q, "EMP_OBSCARNE");
        e.CNPJCPF = Texto(q, "EMP_CNPJCPF");
        e.InscricaoEstadual = Texto(q, "EMP_INSCESTRG");
    }
    q.Close();
}

// The current row as a parcel (both reads give the same column names).
TParcelaCarneDuplicata LerParcela(const Query& q) {
    // Columns are looked up by name, so any select feeding this reader must supply every name used
    // here, including the PARCELA text.
    TParcelaCarneDuplicata p;
    p.Titulo = q.FieldByName(QStringLiteral("REC_IDRECEBER")).AsLargeInt();
    p.Nota = q.FieldByName(QStringLiteral("REC_IDNFSAIDA")).Value().toInt();
    p.Serie = q.FieldByName(QStringLiteral("REC_NFSERIE")).Value().toInt();
    p.Documento = Texto(q, "REC_NUMDOCUMENTO");
    // Only the calendar day is kept for the issue and due dates; a time of day in the column is
    // dropped.
    p.Emissao = VariantParaData(q.FieldByName(QStringLiteral("REC_DTEMISSAO")).Value()).date();
    p.Vencimento =
        VariantParaData(q.FieldByName(QStringLiteral("REC_DTVENCIMENTO")).Value()).date();
    p.Parcela = Texto(q, "PARCELA");
    p.Valor = VariantParaMoeda(q.FieldByName(QStringLiteral("REC_VALOR")).Value());
    p.Cliente = q.FieldByName(QStringLiteral("REC_IDCLIENTE")).Value().toInt();
    p.RazaoSocial = Texto(q, "CLI_RAZAOSOCIAL");
    p.CNPJCPF = Texto(q, "CLI_CNPJCPF");
    p.InscricaoEstadual = Texto(q, "CLI_INSCESTRG");
    p.Endereco = Texto(q, "CLI_ENDERECO");
    p.Numero = Texto(q, "CLI_ENDNUMERO");
    p.Complemento = Texto(q, "CLI_ENDCOMPLEMENTO");
    p.Bairro = Texto(q, "CLI_ENDBAIRRO");
    p.Cidade = Texto(q, "CLI_ENDCIDADE");
    p.UF = Texto(q, "CLI_ENDUF");
    p.CEP = Texto(q, "CLI_ENDCEP");
    return p;
}

}  // namespace

TConsultaCarneDuplicataFireDAC::TConsultaCarneDuplicataFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

void TConsultaCarneDuplicataFireDAC::Consultar(const QVector<qint64>& Codigos,
                                               TDadosCarneDuplicata& Dados) {
    // Clears results of an earlier call, since parcels are appended below and would otherwise pile
    // up.
    Dados = {};
    // Counts the title reads of this call, one per batch; the company read is not included.
    FConsultasTitulos = 0;
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    LerEmpresa(q, Dados.Empresa);
    // Splits the codes so that no single statement carries more than kLoteCarneDuplicata
    // parameters. With a batch size of 100, for example, 250 codes would take three reads of 100,
    // 100 and 50. An empty list runs none and returns just the company.
    for (qsizetype inicio = 0; inicio < Codigos.size(); inicio += kLoteCarneDuplicata) {
        const qsizetype fim = std::min<qsizetype>(Codigos.size(), inicio + kLoteCarneDuplicata);
        QStringList nomes;
        // Names are numbered from zero within each batch, and the binding loop below must use the
        // same i - inicio.
        for (qsizetype i = inicio; i < fim; ++i)
            nomes << QStringLiteral(":Codigo%1").arg(i - inicio);
        // Only the generated parameter names enter the text; the codes are bound afterwards.
        // Instalment 1 of 12 becomes "01/12". The join is an inner one, so a title whose customer
        // row is missing returns nothing and is caught by the count at the end. Rows are ordered
        // only within a batch, so the whole list ascends only if the codes arrive sorted.
        q.SetSQL(QStringLiteral(
                     "select T.REC_IDRECEBER, T.REC_IDNFSAIDA, T.REC_NFSERIE, T.REC_NUMDOCUMENTO, "
                     "T.REC_DTEMISSAO, T.REC_DTVENCIMENTO, cast(lpad(T.REC_PARCNUMERO, 2, '0') || "
                     "'/' || lpad(T.REC_PARCQUANTIDADE, 2, '0') as varchar(5)) as PARCELA, "
                     "T.REC_VALOR, T.REC_IDCLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, "
                     "C.CLI_INSCESTRG, C.CLI_ENDERECO, C.CLI_ENDNUMERO, C.CLI_ENDCOMPLEMENTO, "
                     "C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF, C.CLI_ENDCEP from TBCONTAR T "
                     "join TBCLIENTE C on C.CLI_IDCLIENTE = T.REC_IDCLIENTE where "
                     "T.REC_IDRECEBER in (%1) order by T.REC_IDRECEBER")
                     .arg(nomes.join(QStringLiteral(", "))));
        for (qsizetype i = inicio; i < fim; ++i)
            q.ParamByName(QStringLiteral("Codigo%1").arg(i - inicio)).SetValue(Codigos[i]);
        q.Open();
        ++FConsultasTitulos;
        for (; !q.Eof(); q.Next())
            Dados.Parcelas << LerParcela(q);
        q.Close();
    }
    // Each code must have produced exactly one row. A code repeated within a batch would match a
    // single row and fail here too, so codes should come without duplicates. Dados is already
    // filled when this throws.
    if (Dados.Parcelas.size() != Codigos.size())
        throw framework::EInvalidOpException(
            QString::fromUtf8("Um ou mais títulos selecionados não foram localizados."));
}

// Unlike the read by codes, this one accepts finding no titles and leaves that decision to its
// caller. It does not touch the title read counter.
void TConsultaCarneDuplicataFireDAC::ConsultarPorNota(int Numero, int Serie,
                                                      TDadosCarneDuplicata& Dados) {
    Dados = {};
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    LerEmpresa(q, Dados.Empresa);
    // The view has its own column names, so each is renamed to the one the row reader expects. The
    // title code breaks ties between equal instalment texts and keeps the order stable.
    q.SetSQL(QStringLiteral(
        "select ID_RECEBER as REC_IDRECEBER, NFSAIDA_ID as REC_IDNFSAIDA, NFSAIDA_SERIE as "
        "REC_NFSERIE, NUMERO_DOCUMENTO as REC_NUMDOCUMENTO, PARCELA, VLR_DOCUMENTO as REC_VALOR, "
        "ID_CLIENTE as REC_IDCLIENTE, DT_EMISSAO as REC_DTEMISSAO, DT_VENCIMENTO as "
        "REC_DTVENCIMENTO, RAZAOSOCIAL as CLI_RAZAOSOCIAL, CNPJ_CPF as CLI_CNPJCPF, IE_RG as "
        "CLI_INSCESTRG, END_LOGRADOURO as CLI_ENDERECO, END_NUMERO as CLI_ENDNUMERO, "
        "END_COMPLEMENTO as CLI_ENDCOMPLEMENTO, END_BAIRRO as CLI_ENDBAIRRO, END_CIDADE as "
        "CLI_ENDCIDADE, END_UF as CLI_ENDUF, END_CEP as CLI_ENDCEP from VW_NFSAIDA_DUPLICATA "
        "where NFSAIDA_ID = :Numero and NFSAIDA_SERIE = :Serie order by PARCELA, ID_RECEBER"));
    q.ParamByName(QStringLiteral("Numero")).SetAsInteger(Numero);
    q.ParamByName(QStringLiteral("Serie")).SetAsInteger(Serie);
    q.Open();
    for (; !q.Eof(); q.Next())
        Dados.Parcelas << LerParcela(q);
    q.Close();
}

void ConsultarCarneDuplicataNota(IConsultaCarneDuplicataNota& Consulta, int Numero, int Serie,
                                 TDadosCarneDuplicata& Dados) {
    // Refused before any database work; the series is passed on unchecked.
    if (Numero < 1)
        throw framework::EArgumentOutOfRangeException(kMsgSelecioneNotaCarne);
    Consulta.ConsultarPorNota(Numero, Serie, Dados);
    // The company data is already in Dados at this point, so only the parcels tell whether the
    // invoice has titles.
    if (Dados.Parcelas.isEmpty())
        throw framework::EInvalidOpException(kMsgNotaSemTitulosCarne);
}

void ConsultarCarneDuplicataTitulos(IConsultaCarneDuplicata& Consulta,
                                    const QVector<qint64>& Selecao, TDadosCarneDuplicata& Dados) {
    if (Selecao.isEmpty())
        throw framework::EArgumentException(
            QString::fromUtf8("Selecione os títulos para imprimir."));
    // The whole selection is checked before the query runs, so one invalid code stops everything.
    for (qint64 c : Selecao)
        if (c <= 0)
            throw framework::EArgumentOutOfRangeException(
                QString::fromUtf8("A seleção contém um código de título inválido."));
    QVector<qint64> codigos = Selecao;
    // Sorting has to come first because std::unique removes only neighbouring repeats: 7, 3, 7
    // becomes 3, 7, 7 and then 3, 7. It also makes the batches follow one another in ascending
    // order, and the final count comparison relies on the repeats being gone.
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    Consulta.Consultar(codigos, Dados);
}

}  // namespace finance
