// CNAB 240 remittance and return of the Caixa layout: file and batch headers, segments P, Q,
// R and (for titles with messages) S, the trailers counting the records, titles and total of
// the batch, and the reading of segments T, U and W.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

#include <algorithm>

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// Any kind other than pFisica is declared as a company.
QString TipoInscricaoCedente(const TFxCedente& c) {
    return c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

// The code is the place in the table, counted from 1: " dmi " is trimmed and raised to "DMI", the
// third entry, and gives "03". Entries must therefore keep their order, since inserting one shifts
// every code after it.
QString Especie240(const QString& especie) {
    static const char* const kSiglas[] = {
        "CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR", "NP", "NPR",
        "TM", "TS", "NS",  "RC", "FAT", "ND", "AP", "ME",  "PC",  "NF",  "DD",  "CPR"};
    const QString e = especie.trimmed().toUpper();
    for (int i = 0; i < static_cast<int>(std::size(kSiglas)); ++i) {
        if (e == QLatin1String(kSiglas[i])) {
            return CodigoDoisDigitos(i + 1);
        }
    }
    // An unknown or empty species is sent as 99 and does not raise.
    return QStringLiteral("99");
}

// Issue and delivery of the slip (segment P 61-62), by who issues the title: the beneficiary
// "20"; the bank by the beneficiary's kind of bank issue, "11" when the beneficiary's setting
// names none (the title's choice decides, as it does the modality of the nosso número). The
// bank pre-issuing the slip has no code in this layout: such a title is refused rather than
// sent with the field left out.
QString EmissaoEntrega240(const TFxTitulo& titulo, TFxResponEmissao emissao) {
    if (titulo.CarteiraEnvio == tceCedente) {
        return QStringLiteral("20");
    }
    switch (emissao) {
        case tbCliEmite:
        case tbBancoEmite:
            return QStringLiteral("11");
        case tbBancoReemite:
            return QStringLiteral("41");
        case tbBancoNaoReemite:
            return QStringLiteral("50");
        default:
            throw EFxBoleto(QStringLiteral(
                "O campo identificação da emissão e entrega do boleto (segmento P, posições 61 "
                "a 62) não tem código para o banco pré-emitir o boleto."));
    }
}

// Message lines as text fields of 40.
QString Linhas(const QStringList& mensagem, int primeira, int quantas) {
    // The result is always quantas blocks of 40, so each line starts at a fixed column.
    QString r;
    r.reserve(quantas * 40);
    for (int i = primeira; i < primeira + quantas; ++i) {
        // value(i) gives an empty string past the end of the list, so missing lines become blanks.
        r += mensagem.value(i);
        // Growing to the end of the current block pads a short line, and the same call cuts a long
        // one: a first line of 45 characters loses its last 5. Without this step each later line
        // would shift.
        r.resize((i - primeira + 1) * 40, QChar(' '));
    }
    return r;
}

}  // namespace

namespace {

// The part of the records that describes the beneficiary, common to both headers and to segment P.
// The account is not filled in here, as this layout puts the beneficiary code in its place.
febraban240::Empresa Empresa240(const TFxCedente& c, int banco) {
    febraban240::Empresa e;
    e.banco = banco;
    e.tipoInscricao = TipoInscricaoCedente(c);
    e.documento = c.CNPJCPF();
    e.agencia = SomenteNumeros(c.Agencia());
    // The field has one place, so a longer digit is cut to its first character.
    e.agenciaDigito = DigitoOuZero(c.AgenciaDigito).left(1);
    e.nome = c.Nome;
    return e;
}

}  // namespace

QString TFxCaixaEconomica::GerarRegistroHeader240(int numeroRemessa) {
    // Starts the batch from zero, so counts left by a remittance that stopped before its trailer
    // do not enter this one.
    ReiniciarContadores();
    const TFxBoleto& boleto = FxBoleto();
    // The clock is read once, so both headers carry the same moment.
    const QDateTime agora = boleto.Agora();
    const QString codigo = CodigoCedenteFormatado();
    const febraban240::Empresa e = Empresa240(Cedente(), fpNumero);
    using enum TipoCampoCnab;
    // The fields in the last list are Caixa's own additions to the common header. The code takes
    // seven places, and a 6-digit one gets its zero on the right: "123456" becomes "1234560".
    const QString arquivo = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
        {QStringLiteral("CAIXA ECONOMICA FEDERAL"), agora, numeroRemessa, fpLayoutVersaoArquivo},
        {
            {33, 20, Zeros},
            {59, 7, Fixo, codigo.leftJustified(7, QChar('0')), "código do cedente"},
            {66, 6, Zeros},
            {72, 1, Zeros},
            {192, 20, Alfa,
             boleto.Homologacao ? QStringLiteral("REMESSA-TESTE")
                                : QStringLiteral("REMESSA-PRODUCAO"),
             "uso da empresa"},
        });
    // The code appears twice in the batch header. Positions 34 to 40 take either form, while 60 to
    // 65 have room for the 6-digit form alone and hold zeros when the code has seven digits.
    const QString lote = febraban240::HeaderLote(
        Registro(240, QStringLiteral("header de lote CNAB 240")), e,
        {fpLayoutVersaoLote, numeroRemessa, agora},
        {
            {12, 2, Fixo, "00", "uso exclusivo"},
            {34, 7, Fixo, codigo.leftJustified(7, QChar('0')), "código do cedente"},
            {41, 13, Zeros},
            {60, 6, Fixo, codigo.size() == 6 ? codigo : QStringLiteral("000000"),
             "código do convênio"},
            {66, 7, Zeros},
            {73, 1, Zeros},
        });
    // Both headers travel as one string, so they can take a single entry in the remittance list;
    // the trailer's count of titles relies on that.
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Writes one title as segments P, Q and R, plus S when it has messages, joined by line breaks into
// one string. Everything is derived into local values first, and the title's own fields are not
// assigned.
QString TFxCaixaEconomica::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;

    // 1. Modality and the number (the wallet check raises before anything is written).
    const QString modalidade = ModalidadeCarteira(titulo);
    // A title without a number sends fifteen zeros. Otherwise the first two digits are dropped,
    // because segment P carries the modality in a field of its own at 41 to 42.
    const QString nossoNumero = titulo.NossoNumero().trimmed().isEmpty()
                                    ? QStringLiteral("000000000000000")
                                    : NossoNumeroComModalidade(titulo).mid(2, 15);
    // 2. Movement.
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    // 3. Codes of the title, derived without changing it.
    const QString emissao = EmissaoEntrega240(titulo, c.ResponEmissao);
    const bool comJuros = titulo.ValorMoraJuros > 0;
    const QString mora = titulo.CodigoMora().trimmed();
    const bool comDesconto = titulo.ValorDesconto > Currency();
    // Protest needs both a date and a number of days; with either one missing the title goes out
    // with code "3" and no days.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DiasDeProtesto > 0;
    const bool baixaDepois = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    // Write-off is asked for when no protest falls after the due date, or when a write-off date
    // does. With the due date on 10 April, a protest on 20 April and no write-off date the code is
    // "2"; a write-off date of 10 May makes it "1" with 30 days.
    const bool baixar =
        titulo.DataProtesto() <= 0 || titulo.DataProtesto() <= titulo.Vencimento() || baixaDepois;
    const QString codigoCedente = CodigoCedenteFormatado().leftJustified(7, QChar('0'));
    const febraban240::Empresa e = Empresa240(Cedente(), fpNumero);

    febraban240::TituloP dp;
    dp.carteira = QStringLiteral("1");
    dp.tipoDocumento = QStringLiteral("2");
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = Especie240(titulo.EspecieDoc);
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    // A code set on the title wins, and its first character is sent. Without one, the amount
    // decides: "1" when there is interest, "3" when there is none.
    dp.codigoJuros = comJuros && mora.isEmpty() ? QStringLiteral("1")
                     : mora.isEmpty()           ? QStringLiteral("3")
                                                : mora.left(1);
    // Date and amount are cleared together when no interest is charged, so a date left on the
    // title is not sent alone. The discount below follows the same rule.
    dp.dataJuros = comJuros ? titulo.DataMoraJuros : TDateTime(0);
    dp.juros = comJuros ? titulo.ValorMoraJuros : 0;
    // No discount gives "0" whatever the title's TipoDesconto says; a percentage up to a given
    // date gives "2", and every other type goes as a fixed "1".
    dp.codigoDesconto = !comDesconto                                          ? QStringLiteral("0")
                        : titulo.TipoDesconto == tdPercentualAteDataInformada ? QStringLiteral("2")
                                                                              : QStringLiteral("1");
    dp.dataDesconto = comDesconto ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = comDesconto ? titulo.ValorDesconto : Currency();
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    // The company's own reference falls back to the document number when the title has none.
    dp.usoEmpresa = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    dp.codigoProtesto = protesto ? QStringLiteral("1") : QStringLiteral("3");
    dp.diasProtesto = protesto ? titulo.DiasDeProtesto : 0;
    dp.codigoBaixa = baixar ? QStringLiteral("1") : QStringLiteral("2");
    dp.diasBaixa = baixaDepois ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0;

    using enum TipoCampoCnab;
    // Numbered fQtRegLote + 1, with Q and R taking + 2 and + 3. The counter itself moves only
    // after all three are built.
    const QString p =
        febraban240::SegmentoP(Registro(240, QStringLiteral("segmento P")), e,
                               {fpNumero, fQtRegLote + 1, "P", movimento}, dp,
                               {
                                   {24, 7, Fixo, codigoCedente, "código do cedente"},
                                   {31, 10, Zeros},
                                   {41, 2, Num, modalidade, "modalidade"},
                                   {43, 15, Num, nossoNumero, "nosso número"},
                                   {61, 2, Fixo, emissao, "emissão e entrega do boleto"},
                                   {63, 11, Alfa, titulo.NumeroDocumento, "número do documento"},
                                   {74, 4, Brancos},
                                   {106, 1, Zeros},
                               });

    // The guarantor's name decides whether there is one. Without a name the kind is "0" and the
    // document is left empty, even if the title holds a document.
    const bool comAvalista = !avalista.NomeAvalista.isEmpty();
    febraban240::Pagador pq = Pagador240(sacado);
    pq.tipoInscricaoAvalista = !comAvalista                       ? QStringLiteral("0")
                               : avalista.TipoPessoa == pJuridica ? QStringLiteral("2")
                                                                  : QStringLiteral("1");
    pq.documentoAvalista = comAvalista ? avalista.CNPJCPF : QString();
    // Positions 210 to 212 are blank in file version 50 and zeros in any other.
    const QString q = febraban240::SegmentoQ(
        Registro(240, QStringLiteral("segmento Q")), {fpNumero, fQtRegLote + 2, "Q", movimento}, pq,
        {
            {210, 3, Fixo, fpLayoutVersaoArquivo == 50 ? "   " : "000", "banco correspondente"},
        });

    febraban240::TituloR dr;
    // Fills the fine's fields of the segment from the title before the segment is built.
    MultaSegmentoR(titulo, dr);
    // Carries the first two message lines, 40 characters each, at 100 to 179; later lines go to
    // segment S.
    const QString r = febraban240::SegmentoR(
        Registro(240, QStringLiteral("segmento R")), {fpNumero, fQtRegLote + 3, "R", movimento}, dr,
        {
            {100, 80, Alfa, titulo.Mensagem.isEmpty() ? QString() : Linhas(titulo.Mensagem, 0, 2),
             "mensagens"},
            {180, 50, Livre, sacado.Email, "e-mail do sacado"},
            {230, 11, Brancos},
        });

    // Reached once P, Q and R exist, so a title refused by any of them adds nothing to the batch's
    // sum or count.
    fValorTotalDocs += titulo.ValorDocumento();
    fQtRegLote += 3;
    QString registros;
    // Room for four records of 240 characters, each with a two-character line break.
    registros.reserve(4 * 242);
    registros += p;
    registros += QLatin1String("\r\n");
    registros += q;
    registros += QLatin1String("\r\n");
    registros += r;
    // Depends on there being any message at all. With one or two lines, which segment R already
    // holds, segment S still goes out with its text area blank, and it counts as a record.
    if (!titulo.Mensagem.isEmpty()) {
        // The body of the slip's instructions (code "3"): lines 3 to 7 in blocks of 40.
        const QString banco = layout::Num(fpNumero, 3, "número do banco") + QStringLiteral("00013");
        registros += QLatin1String("\r\n");
        // The counter is raised while the record is being built, so S gets the number after R: 4
        // for the first title, whose P, Q and R are 1 to 3. There is no line break after the last
        // segment.
        registros +=
            Registro(240, QStringLiteral("segmento S"))
                .Montar({
                    {1, 8, Fixo, banco, "banco, lote e registro"},
                    {9, 5, Num, ++fQtRegLote, "sequencial do registro"},
                    {14, 1, Fixo, "S", "segmento"},
                    {15, 1, Brancos},
                    {16, 2, Fixo, movimento, "movimento"},
                    {18, 1, Fixo, "3", "tipo de impressão"},
                    {19, 200, Alfa,
                     titulo.Mensagem.size() <= 2 ? QString() : Linhas(titulo.Mensagem, 2, 5),
                     "mensagens"},
                    {219, 22, Brancos},
                });
    }
    return registros;
}

// Must run after every title has been written, since it reads the counters they left.
QString TFxCaixaEconomica::GerarRegistroTrailler240(const QStringList& remessa) {
    using enum TipoCampoCnab;
    // The batch count adds its own header and trailer to the segments, and the file count adds two
    // more. Two titles, one with messages, give 3 + 4 = 7 segments, so 9 and 11. The number of
    // titles is the list size less one, as the headers share an entry and each title takes one.
    const QString trailers = febraban240::TrailersCobrancaSimples(
        Registro(240, QStringLiteral("trailer de lote CNAB 240")),
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240")), fpNumero, fQtRegLote + 2,
        fQtRegLote + 4, static_cast<int>(remessa.size()) - 1, fValorTotalDocs, {{93, 148, Brancos}},
        {{30, 211, Brancos}});
    // Cleared only after the trailers have used the values.
    ReiniciarContadores();
    return trailers;
}

void TFxCaixaEconomica::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno lote = Linha(retorno, 1);
    // The bank is checked before anything is stored, so a file of another bank leaves the
    // component as it was.
    if (header.Copiar(1, 3) != QLatin1String("104")) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const TFxPessoaCedente tipo = header.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica;
    const QString agencia = header.Aparado(53, 5);
    // The file version decides how long the beneficiary code is. Version 047 has it at 59 to 65,
    // read as six digits and a last one; the others have it at 59 to 64, read as five and one.
    const bool versao47 = header.Copiar(164, 3) == QLatin1String("047");
    const QString conta = versao47 ? header.Aparado(59, 6) : header.Aparado(59, 5);
    const QString digitoConta = versao47 ? header.Copiar(65, 1) : header.Copiar(64, 1);
    const QString nome = header.Aparado(73, 30);
    // A CNPJ fills 20 to 33 of the batch header and a CPF only the last eleven places, 23 to 33.
    // The kind comes from the file header.
    const QString documento =
        tipo == pJuridica ? lote.Copiar(19, 15).right(14).trimmed() : lote.Copiar(23, 11).trimmed();

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    // A date of zeros leaves the component's own date untouched. The year is read from its last
    // two digits: 12032025 gives day 12, month 03 and year 25.
    if (lote.Inteiro(192, 8, 0) > 0) {
        boleto.DataArquivo = lote.Data(192, 194, 198, 2);
    }
    if (lote.Inteiro(200, 8, 0) > 0) {
        boleto.DataCreditoLanc = lote.Data(200, 202, 206, 2);
    }
    // Applied whether or not the other beneficiary data are taken from the file.
    c.SetTipoInscricao(tipo);

    // The file must be the beneficiary's own unless its data are taken from it: CNPJ/CPF,
    // agency and beneficiary code are compared by BeneficiarioRetorno.

    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        GuardarContaCedente(c, agencia, conta, digitoConta);
        // Joins again what was split above: "12345" and "6" give the code "123456".
        c.CodigoCedente = conta + digitoConta;
        c.SetTipoInscricao(lote.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica);
    }

    // Lives outside the callback because one title spans several records: T opens it, and the U
    // and W that follow add to it. Until the first T it is null, and such U and W records are
    // skipped.
    TFxTitulo* t = nullptr;
    LerSegmentos240(*this, retorno, [&](LinhaRetorno& linha, const QString& segmento) {
        if (segmento == QLatin1String("T")) {
            const int movimento = static_cast<int>(linha.Inteiro(16, 2, 0));
            t = AbrirTituloSegmentoT240(*this, linha, movimento);
            t->SeuNumero = linha.Aparado(106, 25);
            t->NumeroDocumento = linha.Copiar(59, 11);
            // 1, 2 and 0 set the payer's kind; any other digit leaves it as the new title had it.
            switch (linha.Inteiro(133, 1, 0)) {
                case 1:
                    t->Sacado.TipoPessoa = pFisica;
                    break;
                case 2:
                    t->Sacado.TipoPessoa = pJuridica;
                    break;
                case 0:
                    t->Sacado.TipoPessoa = pOutras;
                    break;
                default:
                    break;
            }
            t->Sacado.CNPJCPF = linha.Copiar(134, 15);
            t->Sacado.NomeSacado = linha.Copiar(149, 40);
            LerVencimentoEValorSegmentoT240(linha, *t, 80, 2);
            t->SetNossoNumero(linha.Copiar(42, 15));
            // A zero modality leaves the wallet empty. It has to be tested here because
            // CarteiraDaModalidade raises for anything but 11, 14, 21 and 24, which ends the
            // reading.
            const int modalidade = static_cast<int>(linha.Inteiro(40, 2, 0));
            t->SetCarteira(modalidade == 0 ? QString() : CarteiraDaModalidade(modalidade));
            // The movement decides what 214 to 215 mean. For 6, 9 and 17 they are the settlement
            // channel, followed by the form of payment at 216 to 217; for 2, 3, 26 and 30 they are
            // a reason code. Other movements leave both unread.
            if (movimento == 6 || movimento == 9 || movimento == 17) {
                t->CodigoLiquidacao = linha.Copiar(214, 2);
                t->CodigoLiquidacaoDescricao =
                    CodigoLiquidacao_Descricao(static_cast<int>(linha.Inteiro(214, 2, 0)));
                switch (linha.Inteiro(216, 2, 0)) {
                    case 1:
                        t->Liquidacao.FormaPagto = QStringLiteral("Dinheiro");
                        break;
                    case 2:
                        t->Liquidacao.FormaPagto = QStringLiteral("Cheque");
                        break;
                    default:
                        t->Liquidacao.FormaPagto.clear();
                        break;
                }
            } else if (movimento == 2 || movimento == 3 || movimento == 26 || movimento == 30) {
                const int motivo = static_cast<int>(linha.Inteiro(214, 2, 0));
                // Zero means no reason, so nothing is added. Code and description are appended
                // together, which keeps the two lists in step, and the code loses its leading
                // zero: "08" is stored as "8".
                if (motivo != 0) {
                    t->MotivoRejeicaoComando.append(QString::number(motivo));
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
            // A collecting bank of zero is taken as Caixa itself, 104. The fallback of -1 keeps a
            // field without a number from being mistaken for that zero.
            const qint64 bancoCobrador = linha.Inteiro(97, 3, -1);
            t->Liquidacao.Banco = bancoCobrador == 0 ? 104 : static_cast<int>(bancoCobrador);
            t->Liquidacao.Agencia = linha.Copiar(100, 5);
            t->Liquidacao.Origem.clear();
        } else if (segmento == QLatin1String("U") && t != nullptr) {
            // Set before the amounts and dates are read, since it governs how they are read. It
            // relies on the occurrence that segment T stored, so a settlement is read strictly and
            // other movements are not.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            LerValoresSegmentoU240(linha, *t);
            LerDatasSegmentoU240(linha, *t, 6);
        } else if (segmento == QLatin1String("W") && t != nullptr) {
            LerMotivoSegmentoW240(linha, *t);
        }
    });
}

// Lists where the file states whose it is, each entry giving the item, the line from 0, the
// position from 1, the width and the value expected from the component.
TabelaBeneficiarioRetorno TFxCaixaEconomica::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    // The width of the first line tells the formats apart; an empty file also takes the CNAB 400
    // path, so retorno[0] is not touched below without a line.
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        // CNAB 400: the header's branch (27-30) and beneficiary code (31-37, the agreement),
        // then the first detail's CNPJ/CPF.
        TabelaBeneficiarioRetorno t;
        t.Definir({I::Agencia, 0, 27, 4, SomenteNumeros(Cedente().Agencia())});
        t.Definir({I::Convenio, 0, 31, 7, Cedente().CodigoCedente});
        t.Ausente(I::Conta, QStringLiteral("o código do beneficiário ocupa o lugar da conta"));
        t.Acrescentar(BeneficiarioDetalhe400(retorno));
        return t;
    }
    // CNAB 240: the file header's CNPJ/CPF (19-32), agency (53-57) and beneficiary code (the
    // account and its digit, 59-64, or 59-65 in version 047), the code after the agency: another
    // agency is named with the code, as the account. Agency and code are compared even when the
    // file leaves them zero (a SICOB file holds its code elsewhere).
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    // mid() counts from 0, so 163 is position 164 of the record.
    const bool versao47 = retorno[0].mid(163, 3) == QLatin1String("047");
    // The width follows the version, matching the split that LerRetorno240 makes of the same
    // positions.
    t.Definir({I::Convenio, 0, 59, versao47 ? 7 : 6, Cedente().CodigoCedente});
    t.Ausente(I::Conta, QStringLiteral("o código do beneficiário ocupa o lugar da conta"));
    // Moves the beneficiary code behind all the other entries without disturbing their order; an
    // unstable partition could change which difference is found first.
    std::stable_partition(t.campos.begin(), t.campos.end(),
                          [](const CampoBeneficiario& c) { return c.item != I::Convenio; });
    // Sets the flag on every entry, so it is also switched off for items other than these two. It
    // runs before the batch header's document is inserted, which therefore keeps its own setting.
    for (CampoBeneficiario& c : t.campos) {
        c.conferidoEmBranco = c.item == I::Agencia || c.item == I::Convenio;
    }
    // First of all the batch header's CNPJ (20-33) or CPF (23-33), as the file header's kind
    // (18) says.
    const bool cpf = retorno[0].mid(17, 1) == QLatin1String("1");
    // Inserted last but at the front, after the reordering, so it stays the first entry. Line
    // index 1 is the batch header: a CPF takes 11 digits from 23 and a CNPJ 14 from 20, both
    // ending at 33.
    t.campos.insert(t.campos.begin(), {I::Documento, 1, cpf ? 23 : 20, cpf ? 11 : 14,
                                       Documento(Cedente().CNPJCPF())});
    return t;
}

}  // namespace banking
