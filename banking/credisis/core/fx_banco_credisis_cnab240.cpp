// CrediSIS CNAB 240: file and lot headers, segments P, Q and R numbered as written, the
// trailers that count the records, titles and total written, and the return (T, U).
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/credisis/core/fx_banco_credisis.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Builds the company data that the file header, the lot header and segment P all take, so the
// three agree on agency and account. Agency and account are cut down to their digits because the
// settings may hold punctuation. Any kind of person other than pFisica is written as inscription
// type "2".
febraban240::Empresa EmpresaCredisis(const TFxCedente& c) {
    febraban240::Empresa e;
    e.banco = 97;
    e.tipoInscricao = c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    e.documento = c.CNPJCPF();
    e.agencia = SomenteNumeros(c.Agencia());
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = DigitoOuZero(c.ContaDigito);
    e.nome = c.Nome;
    return e;
}

}  // namespace

// Returns two records in one string, the file header and the lot header, joined by CR LF. It has
// to run before the first title, since it restarts the counters that the segments and the trailers
// depend on.
QString TFxBancoCredisis::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // One reading of the clock serves both headers, so their date and time cannot differ.
    const QDateTime agora = FxBoleto().Agora();
    const febraban240::Empresa e = EmpresaCredisis(c);
    const QString convenio = SomenteNumeros(c.Convenio);
    using enum TipoCampoCnab;
    // These fields add to the common FEBRABAN header. The last three fill the record to its end:
    // 11 positions from 212, "CSP" at 223-225 and 15 blanks at 226-240.
    const QString arquivo =
        febraban240::HeaderArquivo(Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
                                   {QStringLiteral("097CENTRALCREDI"), agora, numeroRemessa, 101},
                                   {
                                       {33, 20, Num, convenio, "convênio"},
                                       {58, 1, Brancos},
                                       {72, 1, Brancos},
                                       {212, 11, Brancos},
                                       {223, 3, Fixo, "CSP", "cobrança sem papel"},
                                       {226, 15, Brancos},
                                   });
    // The convênio and the blanks sit one position further right than in the file header: 34, 59
    // and 73 here against 33, 58 and 72 there.
    const QString lote = febraban240::HeaderLote(
        Registro(240, QStringLiteral("header de lote CNAB 240")), e, {60, numeroRemessa, agora},
        {
            {34, 20, Num, convenio, "convênio"},
            {59, 1, Brancos},
            {73, 1, Brancos},
        });
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Writes three records for a title, P, Q and R, even when it has no second discount and no fine.
// Each takes the next value of fRegistros, so the first title holds numbers 1 to 3 and the second
// 4 to 6. The same movement code goes into all three.
QString TFxBancoCredisis::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const QString nossoNumero = MontarCampoNossoNumero(titulo);
    const febraban240::Empresa e = EmpresaCredisis(c);
    const bool juros = titulo.ValorMoraJuros > 0;
    const bool desconto = titulo.ValorDesconto > Currency();

    febraban240::TituloP dp;
    dp.nossoNumero = nossoNumero;
    dp.carteira = QStringLiteral("1");
    // The assignments after this call win over whatever the shared filling puts in the same
    // fields, so keep them below it.
    PreencherTituloP(*this, titulo, dp);
    // Without interest the code is "3" and both date and value are zero. With interest but no
    // DataMoraJuros the code is still "1" and the date stays zero.
    dp.codigoJuros = juros ? QStringLiteral("1") : QStringLiteral("3");
    dp.dataJuros = juros && titulo.DataMoraJuros > 0 ? titulo.DataMoraJuros : TDateTime(0);
    dp.juros = juros ? titulo.ValorMoraJuros : 0;
    // "0" means no discount, "1" a discount with a limit date and "3" a discount without one. The
    // date below follows the same choice and is filled for "1" alone.
    dp.codigoDesconto = !desconto                 ? QStringLiteral("0")
                        : titulo.DataDesconto > 0 ? QStringLiteral("1")
                                                  : QStringLiteral("3");
    dp.dataDesconto = desconto && titulo.DataDesconto > 0 ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    dp.usoEmpresa = titulo.SeuNumero;
    dp.codigoProtesto = CodigoProtestoNegativacao(titulo);
    // A protest date that is absent, or not later than the due date, gives 0, which keeps a
    // negative count out of the field.
    dp.diasProtesto = titulo.DataProtesto() > titulo.Vencimento()
                          ? DiasEntre(titulo.Vencimento(), titulo.DataProtesto())
                          : 0;
    using enum TipoCampoCnab;
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, {fpNumero, ++fRegistros, "P", movimento},
        dp,
        {
            {23, 1, Brancos},
            {37, 1, Brancos},
            {60, 1, Brancos},
            {61, 2, Fixo, EmissaoEntregaFebrabanOuErro(c.ResponEmissao), "emissão do boleto"},
            {101, 5, Num, e.agencia, "agência cobradora"},
            {224, 1, Brancos},
        });
    febraban240::Pagador pq = Pagador240(sacado);
    // The correspondent bank fields repeat 097 at 210-212 and the title's own nosso número from
    // 213.
    const QString q = febraban240::SegmentoQ(
        Registro(240, QStringLiteral("segmento Q")), {fpNumero, ++fRegistros, "Q", movimento}, pq,
        {
            {210, 3, Fixo, "097", "banco correspondente"},
            {213, 20, Fixo, nossoNumero, "nosso número no correspondente"},
        });
    febraban240::TituloR dr;
    dr.codigoDesconto2 = TipoDescontoToString(titulo.TipoDesconto2);
    dr.dataDesconto2 =
        dr.codigoDesconto2 == QLatin1String("0") ? TDateTime(0) : titulo.DataDesconto2;
    dr.valorDesconto2 = titulo.ValorDesconto2;
    dr.codigoMulta = CodigoMultaRemessa(titulo);
    // A fine without a date of its own starts on the day after the due date: a title due on the
    // 10th is fined from the 11th. With no percentage, both date and value are zero.
    dr.dataMulta = titulo.PercentualMulta > 0
                       ? (titulo.DataMulta > 0 ? titulo.DataMulta : titulo.Vencimento() + 1)
                       : TDateTime(0);
    dr.multa = titulo.PercentualMulta > 0 ? titulo.PercentualMulta : 0;
    dr.mensagem3 = titulo.Instrucao1;
    dr.mensagem4 = titulo.Instrucao2;
    const QString r =
        febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                               {fpNumero, ++fRegistros, "R", movimento}, dr, {{180, 61, Brancos}});
    // Counted once per title, not per record; the lot trailer takes this count and the total.
    ++fTitulos;
    fValorTotal += titulo.ValorDocumento();
    return p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
}

// Ignores the lines already written and relies on the counters, so it must come after the last
// title. The lot count adds its header and trailer (+2), and the file count also adds the file's
// own pair (+4): two titles give 6 segments, 8 records in the lot and 10 in the file.
QString TFxBancoCredisis::GerarRegistroTrailler240(const QStringList&) {
    return febraban240::TrailersCobrancaSimples(
        Registro(240, QStringLiteral("trailer de lote CNAB 240")),
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240")), fpNumero, fRegistros + 2,
        fRegistros + 4, fTitulos, fValorTotal);
}

// Takes the header first, replaces the beneficiary's data with it when LeCedenteRetorno is set,
// and then reads the titles with the positions given below.
void TFxBancoCredisis::LerRetorno240(const QStringList& retorno) {
    CabecalhoRetorno240 cabecalho;
    const LinhaRetorno header = LerCabecalhoRetorno240(retorno, cabecalho);
    if (FxBoleto().LeCedenteRetorno) {
        TFxCedente& c = Cedente();
        // The field is padded with zeros on the left, so "00000000000000123456" becomes "123456".
        // A field of zeros alone ends up empty and is stored as "0".
        const QString convenio = SemZerosAEsquerda(header.Aparado(33, 20));
        c.Convenio = convenio.isEmpty() ? QStringLiteral("0") : convenio;
        c.SetAgencia(header.Aparado(53, 5));
        c.SetConta(header.Aparado(59, 12));
        c.AgenciaDigito = header.Aparado(58, 1);
        c.ContaDigito = header.Aparado(71, 1);
    }
    SegmentosRetorno240 segmentos;
    // The nosso número is taken as 6 characters, at 52-57, the length this layout uses.
    segmentos.posNossoNumero = 52;
    segmentos.lenNossoNumero = 6;
    segmentos.motivosEstritos = true;
    segmentos.numeroDocumentoDoNossoNumero = true;
    LerTitulosRetorno240(retorno, segmentos);
}

}  // namespace banking
