// CNAB 240 remittance and return of the Sicoob layout: file and batch headers, segments P, Q,
// R and S of every title, the trailers counting records, titles and their total, and the
// reading of segments T, U and W.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sicoob/core/fx_banco_sicoob.h"
#include "platform/fxutil/texto.h"

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// Turns titles into fixed-width 240-column records and reads the bank's answer back into titles. A
// remittance depends on one order of calls: GerarRegistroHeader240 first,
// GerarRegistroTransacao240 once per title, GerarRegistroTrailler240 last. The title step raises
// two shared running values, the record sequence and the sum of the document values, and the
// trailer writes that sum. LerRetorno240 stands apart from this: it checks the bank, takes file
// and beneficiary data from the first two lines, then lets a segment T open a title that the U and
// W after it complete.
QString Especie240(const QString& especie) {
    struct Linha {
        const char* sigla;
        int codigo;
    };
    static const Linha kEspecies[] = {
        {"CH", 1},  {"DM", 2},  {"DMI", 3},  {"DS", 4},   {"DSI", 5}, {"DR", 6},   {"LC", 7},
        {"NCC", 8}, {"NCE", 9}, {"NCI", 10}, {"NCR", 11}, {"NP", 12}, {"NPR", 13}, {"TM", 14},
        {"TS", 15}, {"NS", 16}, {"RC", 17},  {"FAT", 18}, {"ND", 19}, {"AP", 20},  {"ME", 21},
        {"PC", 22}, {"NF", 23}, {"DD", 24},  {"BDP", 32}};
    // The match is exact and case-sensitive: "DMI" finds code 3, while "dmi" or an empty text runs
    // through the table and ends as "99".
    for (const Linha& l : kEspecies) {
        if (especie == QLatin1String(l.sigla)) {
            return CodigoDoisDigitos(l.codigo);
        }
    }
    return QStringLiteral("99");
}

// The throw reaches GerarRegistroTransacao240 while it is still filling segment P, before the
// sequence and the total move, so a refused title leaves both as they were.
QString Emissor(TFxResponEmissao emissao) {
    switch (emissao) {
        case tbCliEmite:
            return QStringLiteral("2");
        case tbBancoEmite:
            return QStringLiteral("1");
        case tbBancoReemite:
            return QStringLiteral("3");
        case tbBancoNaoReemite:
            return QStringLiteral("4");
        default:
            throw EFxBoleto(QStringLiteral(
                "O campo identificação da emissão do boleto (segmento P, posição 61) não tem "
                "código para o banco pré-emitir o boleto."));
    }
}

// The document decides first: without a CNPJ/CPF the guarantor counts as absent and gives "0",
// whatever TipoPessoa says. A person kind outside the three cases leaves the column blank.
QString TipoAvalista(const TFxSacadoAvalista& a) {
    if (a.CNPJCPF.isEmpty()) {
        return QStringLiteral("0");
    }
    switch (a.TipoPessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        case pOutras:
            return QStringLiteral("9");
        default:
            return QStringLiteral(" ");
    }
}

}  // namespace

namespace {

// Replaces three check digits of the shared company data with values cut to one character, since
// each fills a single column. Both headers and segment P start from this function, so the account
// data agrees across the file.
febraban240::Empresa Empresa240(const TFxCedente& c, int banco) {
    febraban240::Empresa e = EmpresaDoCedente(c, banco);
    e.agenciaDigito = DigitoOuZero(c.AgenciaDigito).left(1);
    e.contaDigito = DigitoOuZero(c.ContaDigito).left(1);
    e.digitoAgenciaConta = DigitoOuZero(c.DigitoVerificadorAgenciaConta).left(1);
    return e;
}

}  // namespace

// Returns file header and batch header as one string joined by CRLF. GerarRegistroTrailler240
// relies on this when it subtracts a single entry from the list to count titles. The clock is read
// once, so both headers carry the same moment.
QString TFxBancoSicoob::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const QDateTime agora = FxBoleto().Agora();
    const febraban240::Empresa e = Empresa240(Cedente(), fpNumero);
    // 810 and -81 select variants inside this program; the file header names both as 81. Other
    // versions are written unchanged.
    const int versao =
        fpLayoutVersaoArquivo == 810 || fpLayoutVersaoArquivo == -81 ? 81 : fpLayoutVersaoArquivo;
    using enum TipoCampoCnab;
    // The cooperative's branch has four digits after a zero.
    const QString arquivo =
        febraban240::HeaderArquivo(Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
                                   {QStringLiteral("SICOOB"), agora, numeroRemessa, versao},
                                   {
                                       {53, 1, Zeros},
                                       {54, 4, Num, e.agencia, "agência"},
                                   });
    // The branch sits one column further right than in the file header: zero at 54 and digits at
    // 55-58, against 53 and 54-57 there. The batch version comes from its own field and does not
    // pass through the mapping to 81.
    const QString lote =
        febraban240::HeaderLote(Registro(240, QStringLiteral("header de lote CNAB 240")), e,
                                {fpLayoutVersaoLote, numeroRemessa, agora},
                                {
                                    {34, 20, Brancos},
                                    {54, 1, Zeros},
                                    {55, 4, Num, e.agencia, "agência"},
                                    {73, 1, Brancos},
                                });
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Builds segments P, Q, R and S of one title and returns them as a single string, so one title is
// one entry of the remittance list. The shared counters move only after all four records exist.
QString TFxBancoSicoob::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;

    // 1. Nosso número and digit (zeros when the bank numbers the title).
    const QString numero = titulo.NossoNumero();
    // A number made only of zeros or spaces, such as "0000000", counts as missing. It is then
    // written as it stands, without asking MontarCampoNossoNumero for a check digit; a real number
    // loses its hyphen because the field is numeric.
    const bool semNumero = SemZerosAEsquerda(numero.trimmed()).isEmpty();
    const QString nossoNumero =
        semNumero ? numero.trimmed() : MontarCampoNossoNumero(titulo).remove(QChar('-'));
    // 2-3. Payer kind and interest code, derived here; the title keeps its own.
    const bool pagadorFisico = Documento(sacado.CNPJCPF).size() < 12;
    QString mora = titulo.CodigoMora();
    // The value is tested before the code: a title without interest gets "0" even when it has its
    // own code. With interest, the title's own code wins, and CodigoMoraJuros is used only if that
    // code is empty.
    if (!(titulo.ValorMoraJuros > 0)) {
        mora = QStringLiteral("0");
    } else if (mora.isEmpty()) {
        mora = titulo.CodigoMoraJuros == cjValorDia     ? QStringLiteral("1")
               : titulo.CodigoMoraJuros == cjTaxaMensal ? QStringLiteral("2")
                                                        : QStringLiteral("0");
    }
    // 4. Protest: a title the user asked not to protest goes with "3" and no days.
    QString protesto;
    int dias = titulo.DiasDeProtesto;
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
            protesto = QStringLiteral("1");
            break;
        case cnProtestarUteis:
            protesto = QStringLiteral("2");
            break;
        case cnNegativar:
            protesto = QStringLiteral("8");
            dias = titulo.DiasDeNegativacao;
            break;
        // Leaves protesto empty on purpose of the check after the switch, which turns zero days
        // into "3".
        case cnNaoProtestar:
            dias = 0;
            break;
        default:
            protesto =
                titulo.TipoDiasProtesto == diUteis ? QStringLiteral("2") : QStringLiteral("1");
            break;
    }
    // Applies to every branch above, so codes "1", "2" and "8" go out only with a positive number
    // of days. For example, cnNegativar with DiasDeNegativacao 0 ends as "3" with 0 days, not as
    // "8".
    if (dias <= 0) {
        protesto = QStringLiteral("3");
        dias = 0;
    }
    // 5. Message in five parts of 40.
    QString mensagem;
    // A line break inside the text would split the fixed-width record, so CR and LF are dropped.
    // The lines are joined with nothing between them.
    for (const QString& linha : titulo.Mensagem) {
        mensagem += QString(linha).remove(QChar('\r')).remove(QChar('\n'));
    }
    const QString movimento = CodigoMovimento240(titulo.OcorrenciaOriginal.Tipo);
    // Carteira 9 is written as "1" in segment P only; the title keeps 9, which
    // MontarCampoNossoNumero has already seen above.
    const QString carteira =
        titulo.Carteira() == QLatin1String("9") ? QStringLiteral("1") : titulo.Carteira();
    const febraban240::Empresa e = Empresa240(c, fpNumero);
    // The count of records written for earlier titles. The first title gets 1 to 4, the second
    // starts from 4 and gets 5 to 8.
    const int sequencial = FNumeroSequencialRegistroNoLote;

    febraban240::TituloP dp;
    dp.emissao = Emissor(c.ResponEmissao);
    dp.distribuicao =
        titulo.CarteiraEnvio == tceCedente ? QStringLiteral("2") : QStringLiteral("1");
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = Especie240(titulo.EspecieDoc);
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    dp.codigoJuros = mora.left(1);
    // Without interest the date goes as zero, so a date left over in the title is not sent. Both
    // discounts follow the same rule with their own values.
    dp.dataJuros = titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : TDateTime(0);
    // Code "0" means no interest, so the value is dropped with it. This also covers a positive
    // value whose kind is neither daily nor monthly.
    dp.juros = mora == QLatin1String("0") ? 0 : titulo.ValorMoraJuros;
    dp.codigoDesconto = TipoDescontoToString(titulo.TipoDesconto);
    dp.dataDesconto = titulo.ValorDesconto > Currency() ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    dp.usoEmpresa = titulo.SeuNumero;
    dp.codigoProtesto = protesto;
    dp.diasProtesto = dias;

    using enum TipoCampoCnab;
    // The bank splits columns 38-57 its own way: number with digit in 38-47, instalment in 48-49,
    // modality in 50-51, form in 52 and blanks to 57. An instalment of 0 goes as 1, and an empty
    // modality as "02".
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, {fpNumero, sequencial + 1, "P", movimento},
        dp,
        {
            {18, 1, Zeros},
            {19, 4, Num, e.agencia, "agência"},
            {37, 1, Brancos},
            {38, 10, Num, nossoNumero, "nosso número"},
            {48, 2, Num, std::max(titulo.Parcela, 1), "parcela"},
            {50, 2, Num,
             c.Modalidade.trimmed().isEmpty() ? QStringLiteral("02") : c.Modalidade.trimmed(),
             "modalidade"},
            {52, 1, Fixo, "4", "tipo de formulário"},
            {53, 5, Brancos},
            {58, 1, Alfa, carteira, "carteira"},
            {59, 1, Zeros},
            {60, 1, Brancos},
            {224, 1, Zeros},
            {225, 3, Brancos},
            {230, 10, Num, SomenteNumeros(c.Operacao), "operação"},
        });

    febraban240::Pagador pq = Pagador240(sacado);
    // Overrides the kind set by Pagador240 with one taken from the document's length: an 11-digit
    // CPF gives "1", a 14-digit CNPJ "2".
    pq.tipoInscricao = pagadorFisico ? QStringLiteral("1") : QStringLiteral("2");
    pq.tipoInscricaoAvalista = TipoAvalista(avalista);
    const QString q = febraban240::SegmentoQ(
        Registro(240, QStringLiteral("segmento Q")), {fpNumero, sequencial + 2, "Q", movimento}, pq,
        {
            {170, 30, Alfa, avalista.NomeAvalista, "nome do avalista"},
            {200, 10, Brancos},
        });

    febraban240::TituloR dr;
    dr.codigoDesconto2 = TipoDescontoToString(titulo.TipoDesconto2);
    dr.dataDesconto2 = titulo.ValorDesconto2 > Currency() ? titulo.DataDesconto2 : TDateTime(0);
    dr.valorDesconto2 = titulo.ValorDesconto2;
    // A fine (fixed or percentage) carries its date; without one it runs from the day after
    // the due date.
    MultaSegmentoR(titulo, dr);
    const QString r = febraban240::SegmentoR(
        Registro(240, QStringLiteral("segmento R")), {fpNumero, sequencial + 3, "R", movimento}, dr,
        {
            {90, 110, Brancos},
            {200, 8, Data8, titulo.DataLimitePagto, "data limite de pagamento"},
        });
    // Written even when the message is empty, because the trailer counts four records per title.
    const QString s = febraban240::SegmentoS(Registro(240, QStringLiteral("segmento S")),
                                             {fpNumero, sequencial + 4, "S", movimento}, mensagem);
    fpValorTotalDocs += titulo.ValorDocumento();
    FNumeroSequencialRegistroNoLote += 4;
    QString registros;
    // Four records of 240 columns plus CRLF. The last one is added without its break, so two
    // characters stay spare.
    registros.reserve(4 * 242);
    registros += p;
    registros += QLatin1String("\r\n");
    registros += q;
    registros += QLatin1String("\r\n");
    registros += r;
    registros += QLatin1String("\r\n");
    registros += s;
    return registros;
}

// Counts come from the list, not from the running sequence: one entry for the headers, then one
// per title. With 3 titles, n is 3, the batch has 4*3+2 = 14 records (its header and trailer
// included) and the file 16. ReiniciarContadores must come after the trailers are built, since
// they use fpValorTotalDocs.
QString TFxBancoSicoob::GerarRegistroTrailler240(const QStringList& remessa) {
    const int n = static_cast<int>(remessa.size()) - 1;
    const QString trailers = febraban240::TrailersCobrancaSimples(
        Registro(240, QStringLiteral("trailer de lote CNAB 240")),
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240")), fpNumero, 4 * n + 2,
        4 * n + 4, n, fpValorTotalDocs);
    ReiniciarContadores();
    return trailers;
}

void TFxBancoSicoob::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno lote = Linha(retorno, 1);
    // Checked before anything is assigned, so a file of another bank leaves the boleto and
    // beneficiary data unchanged.
    if (header.Copiar(1, 3) != QLatin1String("756")) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    // Must precede the reading of the document further down, which chooses its columns by this
    // kind. Any code but "1" counts as a company.
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(lote.Copiar(18, 1) == QLatin1String("1") ? pFisica : pJuridica);
    }
    const QString nome = header.Aparado(73, 30);
    const QString agencia = header.Aparado(53, 5);
    const QString conta = header.Aparado(59, 12);
    const QString digitoConta = header.Copiar(71, 1);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    boleto.DataArquivo = header.Data(144, 146, 148, 4);
    // The first six digits of the date are enough to tell a filled field: 05032024 gives 50320.
    // With zeros there, the previous credit date stays.
    if (lote.Inteiro(200, 6, 0) > 0) {
        boleto.DataCreditoLanc = lote.Data(200, 202, 204, 4);
    }
    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file.
    if (boleto.LeCedenteRetorno) {
        // Both documents end at column 33 of the same field. A CNPJ is its last 14 digits, a CPF
        // its last 11, so the leading filler is left out.
        const QString documento = c.TipoInscricao() == pJuridica ? lote.Aparado(19, 15).right(14)
                                                                 : lote.Aparado(23, 11).right(11);
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        GuardarContaCedente(c, agencia, conta, digitoConta);
        c.Convenio = header.Aparado(33, 20);
    }
    // Runs whether or not the beneficiary came from the file, so an account already configured
    // also loses its leading zeros.
    c.SetConta(SemZerosAEsquerda(c.Conta()));

    // Carries the open title from one segment to the next. It is null until the first T, and a U
    // or W before that is skipped.
    TFxTitulo* t = nullptr;
    LerSegmentos240(*this, retorno, [&](LinhaRetorno& linha, const QString& segmento) {
        if (segmento == QLatin1String("T")) {
            const int codigo = static_cast<int>(linha.Inteiro(16, 2, 0));
            t = AbrirTituloSegmentoT240(*this, linha, codigo);
            t->SeuNumero = linha.Aparado(106, 25);
            t->NumeroDocumento = linha.Copiar(59, 15);
            LerVencimentoEValorSegmentoT240(linha, *t, 80, 2);
            // CalcularTamMaximoNossoNumero takes the carteira into account, so the carteira is in
            // place before the number is assigned.
            t->SetCarteira(linha.Copiar(58, 1));
            AtribuirNossoNumeroRetorno(*t, linha.Copiar(40, 8), linha.Copiar(40, 7));
            // Settlement, write-off and settlement after write-off: for these the first reason
            // pair is also the settlement channel. The loop below still reads the same pair as a
            // reason.
            if (codigo == 6 || codigo == 9 || codigo == 17) {
                t->CodigoLiquidacao = linha.Copiar(214, 2);
            }
            const QString tipoPagador = linha.Copiar(133, 1);
            if (tipoPagador == QLatin1String("1")) {
                t->Sacado.TipoPessoa = pFisica;
                t->Sacado.CNPJCPF = linha.Copiar(138, 11);
            } else if (tipoPagador == QLatin1String("2")) {
                t->Sacado.TipoPessoa = pJuridica;
                t->Sacado.CNPJCPF = linha.Copiar(135, 14);
            } else {
                t->Sacado.TipoPessoa = pOutras;
            }
            t->Sacado.NomeSacado = linha.Aparado(149, 40);
            // Five two-digit reasons fill columns 214-223; zero pairs are skipped. Code and
            // description are appended together, even when the description is empty, so the same
            // index in both lists refers to the same reason.
            for (int pos = 214; pos <= 222; pos += 2) {
                const int motivo = static_cast<int>(linha.Inteiro(pos, 2, 0));
                if (motivo != 0) {
                    t->MotivoRejeicaoComando.append(CodigoDoisDigitos(motivo));
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
        } else if (segmento == QLatin1String("U") && t != nullptr) {
            // Set before the amounts are read, and reset for each U from its title's occurrence,
            // so only settlements are read strictly.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            LerDatasSegmentoU240(linha, *t, 6);
            t->ValorPago = linha.Valor(78, 15);
            LerEncargosSegmentoU240(linha, *t);
            t->ValorRecebido = linha.Valor(93, 15);
            t->ValorOutrasDespesas = linha.Valor(108, 15);
            t->ValorOutrosCreditos = linha.Valor(123, 15);
        } else if (segmento == QLatin1String("W") && t != nullptr) {
            LerMotivoSegmentoW240(linha, *t);
        }
    });
}

}  // namespace banking
