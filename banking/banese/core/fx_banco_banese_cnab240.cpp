// Banese CNAB 240: file and lot headers, segments P, Q and R numbered as written, the trailers
// that count the records, titles and total written, and the return (T, U, W).
#include "banking/banese/core/fx_banco_banese.h"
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
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The one source of beneficiary data for the file header, the lot header and segment P, so the
// three cannot disagree. Any kind other than pFisica is sent as a company.
febraban240::Empresa EmpresaBanese(const TFxCedente& c) {
    febraban240::Empresa e;
    e.banco = 47;
    e.tipoInscricao = c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    e.documento = c.CNPJCPF();
    e.convenio = SomenteNumeros(c.Convenio);
    e.agencia = SomenteNumeros(c.Agencia());
    e.agenciaDigito = DigitoOuZero(c.AgenciaDigito);
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = DigitoOuZero(c.ContaDigito);
    e.nome = c.Nome;
    return e;
}

// The code is the place in the list counted from 1: CH is 01, DM 02, NP 12 and CPR 25. The order
// is therefore part of the file format, and an entry inserted in the middle would renumber those
// after it. Case is ignored, and a kind not listed gives 99.
QString Especie240(const QString& especie) {
    static const char* const kSiglas[] = {
        "CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR", "NP", "NPR",
        "TM", "TS", "NS",  "RC", "FAT", "ND", "AP", "ME",  "PC",  "NF",  "DD",  "CPR"};
    for (int i = 0; i < static_cast<int>(std::size(kSiglas)); ++i) {
        if (especie.compare(QLatin1String(kSiglas[i]), Qt::CaseInsensitive) == 0) {
            return CodigoDoisDigitos(i + 1);
        }
    }
    return QStringLiteral("99");
}

}  // namespace

// Returns two records in one string, the file header and the lot header, joined by a line break.
// Neither is counted in fRegistros; the trailer adds them.
QString TFxBancoBanese::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxBoleto& boleto = FxBoleto();
    // Read once, so that both headers carry the same moment.
    const QDateTime agora = boleto.Agora();
    const febraban240::Empresa e = EmpresaBanese(Cedente());
    using enum TipoCampoCnab;
    const QString arquivo =
        febraban240::HeaderArquivo(Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
                                   {QStringLiteral("BANESE"), agora, numeroRemessa, 101},
                                   {
                                       {33, 20, Num, e.convenio, "convênio"},
                                       {58, 1, Num, e.agenciaDigito, "dígito da agência"},
                                       {71, 1, Num, e.contaDigito, "dígito da conta"},
                                       {72, 1, Brancos},
                                       {192, 20, Alfa,
                                        boleto.Homologacao ? QStringLiteral("REMESSA-TESTE")
                                                           : QStringLiteral("REMESSA-PRODUCAO"),
                                        "ambiente"},
                                   });
    // In the lot header these fields stand one column further right than in the file header: the
    // agreement moves from 33 to 34, the agency digit from 58 to 59 and the account digit from 71
    // to 72.
    const QString lote = febraban240::HeaderLote(
        Registro(240, QStringLiteral("header de lote CNAB 240")), e, {60, numeroRemessa, agora},
        {
            {34, 20, Num, e.convenio, "convênio"},
            {59, 1, Num, e.agenciaDigito, "dígito da agência"},
            {72, 1, Num, e.contaDigito, "dígito da conta"},
            {73, 1, Brancos},
        });
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Turns one title into segments P, Q and R, in that order, and adds it to the totals that
// GerarRegistroTrailler240 writes. GerarRegistroHeader240 must have run before, since it resets
// those totals.
QString TFxBancoBanese::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // The lot has no movement table: a write-off sent as "01" would register the title again.
    if (titulo.OcorrenciaOriginal.Tipo != toRemessaRegistrar) {
        throw EFxBoleto(QStringLiteral("A remessa CNAB 240 do Banese aceita apenas o registro de "
                                       "títulos: %1 não tem código.")
                            .arg(NomeTipoOcorrencia(titulo.OcorrenciaOriginal.Tipo)));
    }
    const QString movimento = QStringLiteral("01");
    // The field drops the first two stored digits: they must be zeros.
    QString nossoNumero;
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    // A blank number is accepted and goes out as an empty value. Otherwise 001234567 leaves
    // 1234567 for the field, while 121234567 is refused because cutting it would change the
    // number.
    if (!titulo.NossoNumero().trimmed().isEmpty()) {
        if (digitos.size() > 2 && !SemZerosAEsquerda(digitos.left(2)).isEmpty()) {
            throw EFxBoleto(QStringLiteral("O campo nosso número (posições 38 a 57 do segmento P) "
                                           "aceita até 7 dígitos: %1")
                                .arg(titulo.NossoNumero()));
        }
        nossoNumero = digitos.mid(2);
    }
    const QString mora = titulo.CodigoMora().trimmed();
    const bool juros = titulo.ValorMoraJuros > 0;
    const bool desconto = titulo.ValorDesconto > Currency();
    // Protest needs both a date and at least one day; a date alone sends code 3 with 0 days.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DiasDeProtesto >= 1;
    const bool baixaDepois = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    // The write-off is left out (code 2) only when a protest date falls after the due date and no
    // write-off date does. Due on the 10th with protest on the 15th gives code 2; adding a
    // write-off date after the 10th turns it back to 1.
    const bool baixa =
        titulo.DataProtesto() == 0 || titulo.Vencimento() >= titulo.DataProtesto() || baixaDepois;
    const febraban240::Empresa e = EmpresaBanese(Cedente());

    febraban240::TituloP dp;
    dp.nossoNumero = nossoNumero;
    dp.carteira = QStringLiteral("1");
    dp.emissao = QStringLiteral("2");
    dp.distribuicao = QStringLiteral("2");
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = Especie240(titulo.EspecieDoc.trimmed());
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    // A code set on the title wins, cut to its first character, even when there is no interest
    // amount. Without one, the amount decides: 1 when there is interest, 3 when there is none.
    dp.codigoJuros = juros && mora.isEmpty() ? QStringLiteral("1")
                     : mora.isEmpty()        ? QStringLiteral("3")
                                             : mora.left(1);
    // The date is sent only together with an interest amount; in the other cases it goes as zero.
    dp.dataJuros = juros && titulo.DataMoraJuros > 0 ? titulo.DataMoraJuros : TDateTime(0);
    dp.juros = juros ? titulo.ValorMoraJuros : 0;
    // The code and the date follow the same test, so a discount date without an amount is not
    // sent.
    dp.codigoDesconto = desconto ? QStringLiteral("1") : QStringLiteral("0");
    dp.dataDesconto = desconto ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    // Titles without a SeuNumero are identified by their document number.
    dp.usoEmpresa = titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero;
    dp.codigoProtesto = protesto ? QStringLiteral("1") : QStringLiteral("3");
    dp.diasProtesto = protesto ? titulo.DiasDeProtesto : 0;
    dp.codigoBaixa = baixa ? QStringLiteral("1") : QStringLiteral("2");
    // A write-off date 40 days after the due date sends 40; without one, 60 is sent, whichever
    // code was chosen above.
    dp.diasBaixa = baixaDepois ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 60;
    using enum TipoCampoCnab;
    // The number is raised as each segment is built: the first title takes 1, 2 and 3, the second
    // 4, 5 and 6. Each segment has its own statement because the order of the increments would not
    // be guaranteed inside a single joined expression.
    const QString p = febraban240::SegmentoP(Registro(240, QStringLiteral("segmento P")), e,
                                             {fpNumero, ++fRegistros, "P", movimento}, dp,
                                             {
                                                 {23, 1, Num, e.agenciaDigito, "dígito da agência"},
                                                 {36, 1, Num, e.contaDigito, "dígito da conta"},
                                                 {37, 1, Brancos},
                                                 {38, 20, Num, nossoNumero, "nosso número"},
                                                 {240, 1, Fixo, "1", "uso livre"},
                                             });

    febraban240::Pagador pq = Pagador240(sacado);
    // Here the name tells whether there is a guarantor, not the CNPJ/CPF as in CodigoTipoAvalista.
    // Any kind other than pJuridica counts as a person.
    pq.tipoInscricaoAvalista = avalista.NomeAvalista.isEmpty()    ? QStringLiteral("0")
                               : avalista.TipoPessoa == pJuridica ? QStringLiteral("2")
                                                                  : QStringLiteral("1");
    const QString q =
        febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                               {fpNumero, ++fRegistros, "Q", movimento}, pq, {{213, 20, Zeros}});

    const bool multa = titulo.PercentualMulta > 0;
    febraban240::TituloR dr;
    // PercentualMulta holds either an amount or a rate, and MultaValorFixo says which: code 1 for
    // an amount, 2 for a rate.
    dr.codigoMulta = !multa                  ? QStringLiteral("0")
                     : titulo.MultaValorFixo ? QStringLiteral("1")
                                             : QStringLiteral("2");
    // A fine without its own date starts the day after the due date: due on 10 March, it counts
    // from 11 March.
    dr.dataMulta =
        !multa ? TDateTime(0) : (titulo.DataMulta > 0 ? titulo.DataMulta : titulo.Vencimento() + 1);
    dr.multa = multa ? titulo.PercentualMulta : 0;
    // Written even when there is no fine, with code 0, so each title takes three records.
    const QString r =
        febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                               {fpNumero, ++fRegistros, "R", movimento}, dr, {{216, 1, Zeros}});
    // Raised only after the three segments are built, so a title refused on the way does not enter
    // the title count or the total.
    ++fTitulos;
    fValorTotal += titulo.ValorDocumento();
    return p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
}

// The counts come from the members, not from the list received. The lot adds its header and
// trailer to the segments, and the file adds two more: two titles make 6 segments, 8 records in
// the lot and 10 in the file.
QString TFxBancoBanese::GerarRegistroTrailler240(const QStringList&) {
    return febraban240::TrailersCobrancaSimples(
        Registro(240, QStringLiteral("trailer de lote CNAB 240")),
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240")), fpNumero, fRegistros + 2,
        fRegistros + 4, fTitulos, fValorTotal);
}

// Reads the headers first and then walks the lines with one current title: a T line creates it,
// and the U and W lines after it complete it. The order of the lines is thus what ties the
// segments to their title.
void TFxBancoBanese::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Copiar(1, 3) != QLatin1String("047")) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const LinhaRetorno lote = Linha(retorno, 1);
    const QString nome = header.Aparado(73, 30);
    const QString agencia = header.Aparado(53, 5);
    const QString conta = header.Aparado(59, 5);
    const QString contaDigito = header.Copiar(64, 1);
    // The beneficiary is compared by BeneficiarioRetorno unless it is taken from the file; the
    // document is read as the configured kind says, before the file's kind is taken.
    const QString documento = c.TipoInscricao() == pJuridica ? lote.Aparado(19, 15).right(14)
                                                             : lote.Aparado(23, 11).right(11);
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    // The date has a four-digit year, of which the last two are read: in 10032024 the day is at
    // 192, the month at 194 and the 24 at 198. A zero field leaves the date as it was.
    if (lote.Inteiro(192, 8, 0) > 0) {
        boleto.DataArquivo = lote.Data(192, 194, 198, 2);
    }
    if (lote.Inteiro(200, 8, 0) > 0) {
        boleto.DataCreditoLanc = lote.Data(200, 202, 206, 2);
    }
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetTipoInscricao(lote.Inteiro(18, 1, 0) == 1 ? pFisica : pJuridica);
        c.SetCNPJCPF(documento);
        GuardarContaCedente(c, agencia, conta, contaDigito);
        // Account and digit together, the form in which BeneficiarioRetorno compares this code
        // with columns 59 to 64.
        c.CodigoCedente = conta + contaDigito;
        c.Convenio = SemZerosAEsquerda(header.Aparado(33, 20));
    }

    // Titles already in the list are dropped; after the reading it holds those of the file.
    boleto.ListadeBoletos.Clear();
    TFxTitulo* t = nullptr;
    // Leaves out the file header and the last line. Other records without a T, U or W at column 14
    // are passed over by the segment tests.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString segmento = linha.Copiar(14, 1);
        if (segmento == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            const QString ocorrencia = linha.Copiar(16, 2);
            t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(CodigoNumerico(ocorrencia, 0));
            // A settlement makes the line strict, so its due date is read below even when the
            // field is zero.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            t->SeuNumero = linha.Aparado(106, 25);
            t->NumeroDocumento = linha.Copiar(59, 11);
            t->Sacado.NomeSacado = linha.Copiar(149, 40);
            if (linha.Inteiro(74, 8, 0) > 0 || linha.Estrita()) {
                const TDateTime v = linha.Data(74, 76, 80, 2);
                if (v > 0) {
                    t->SetVencimento(v);
                }
            }
            t->SetValorDocumento(linha.Valor(82, 15));
            t->ValorDespesaCobranca = linha.Valor(199, 15);
            // The number zero-filled in its field: its value is what counts.
            const QString numero = SemZerosAEsquerda(linha.Aparado(42, 15));
            // A field with only zeros would end up empty, so it is stored as 0; 000000001234567 is
            // stored as 1234567.
            t->SetNossoNumero(numero.isEmpty() ? QStringLiteral("0") : numero);
            t->SetCarteira(linha.Copiar(40, 2));
            // Columns 214-215 change meaning with the occurrence: for 06, 09 and 17 they hold the
            // settlement channel, for 02, 03, 26 and 30 a motive, read further down.
            if (ocorrencia == QLatin1String("06") || ocorrencia == QLatin1String("09") ||
                ocorrencia == QLatin1String("17")) {
                t->CodigoLiquidacao = linha.Copiar(214, 2);
                t->CodigoLiquidacaoDescricao =
                    CodigoLiquidacaoDescricao(CodigoNumerico(t->CodigoLiquidacao, 0));
                const qint64 forma = linha.Inteiro(216, 2, 0);
                t->Liquidacao.FormaPagto = forma == 1   ? QStringLiteral("Dinheiro")
                                           : forma == 2 ? QStringLiteral("Cheque")
                                                        : QString();
            }
            // A company number that is blank or all zeros identifies nothing, so the bank's number
            // takes its place, in the document number too. This has to follow SetNossoNumero. The
            // zeros are removed from a copy because remove() changes the string it is called on.
            if (QString(t->SeuNumero).remove(QChar('0')).isEmpty()) {
                t->SeuNumero = t->NossoNumero();
                t->NumeroDocumento = t->NossoNumero();
            }
            if (ocorrencia == QLatin1String("02") || ocorrencia == QLatin1String("03") ||
                ocorrencia == QLatin1String("26") || ocorrencia == QLatin1String("30")) {
                const int motivo = CodigoNumerico(linha.Copiar(214, 2), 0);
                // Zero means no motive. The others are stored as plain numbers, so 05 becomes 5,
                // whereas the W segment keeps its two characters.
                if (motivo != 0) {
                    t->MotivoRejeicaoComando.append(QString::number(motivo));
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
            const int banco = static_cast<int>(linha.Inteiro(97, 3, -1));
            // A zero bank field is recorded as 104. The fallback of -1 keeps a field without a
            // number apart from a zero one.
            t->Liquidacao.Banco = banco == 0 ? 104 : banco;
            t->Liquidacao.Agencia = linha.Copiar(100, 5);
            t->Liquidacao.Origem.clear();
            continue;
        }
        if (segmento != QLatin1String("U") && segmento != QLatin1String("W")) {
            continue;
        }
        // A U or W line without its T would complete no title: the file is damaged.
        if (t == nullptr) {
            linha.Falhar(14, 1, QStringLiteral("segmento sem o segmento T do título"));
        }
        // The motive of a W line is described by the occurrence at columns 16-17 of that same
        // line, not by the one stored from the T line. A title may gather several motives this
        // way, one for each W.
        if (segmento == QLatin1String("W")) {
            const QString motivo = linha.Copiar(29, 2);
            const int codigo = CodigoNumerico(motivo, -1);
            if (codigo < 0) {
                linha.Falhar(29, 2, QStringLiteral("motivo não numérico"));
            }
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0))), codigo));
            continue;
        }
        // The line is strict when the T segment reported a settlement or when the amount at 78 to
        // 92 is not zero. In those cases the occurrence date is read even if its field is zero.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(78, 15, 0) != 0);
        LerValoresSegmentoU240(linha, *t);
        if (linha.Inteiro(138, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(138, 4);
        }
        // The credit date has no strict reading: a zero field leaves it unset, even on a
        // settlement.
        if (linha.Inteiro(146, 6, 0) > 0) {
            t->DataCredito = linha.Data(146, 4);
        }
    }
}

// Says where the file carries the beneficiary's data and what each field must match. The length of
// the first line chooses the format, and an empty return takes the CNAB 400 table.
TabelaBeneficiarioRetorno TFxBancoBanese::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        // CNAB 400: the first detail's CNPJ/CPF (7-17 of a CPF) and the header's account
        // (27-37, as a number: the field is wider than the stored account), in the bank's
        // words.
        const QString documento = layout::Documento(Cedente().CNPJCPF());
        // value(1) gives an empty string when there is no second line, which counts as a CNPJ. mid
        // counts from 0, so these are columns 2 and 3.
        const bool cpf = retorno.value(1).mid(1, 2).trimmed().toInt() == 1;
        TabelaBeneficiarioRetorno t;
        t.Definir({I::Documento, 1, cpf ? 7 : 4, cpf ? 11 : 14,
                   cpf ? documento.right(11) : documento,
                   QStringLiteral("CNPJ\\CPF do arquivo inválido")});
        t.Definir({I::Conta, 0, 27, 11, SomenteNumeros(Cedente().Conta()),
                   QStringLiteral("Agencia\\Conta do arquivo inválido")});
        // The items this format does not carry are declared absent, each with its reason.
        t.Ausente(I::Agencia, QStringLiteral("o header traz só a conta (27-37)"));
        t.Ausente(I::Convenio, QStringLiteral("o header traz só a conta (27-37)"));
        return t;
    }
    // CNAB 240: the batch header's CNPJ (20-33) or CPF (23-33), as the beneficiary is a
    // company or a person; then the file header's agency (53-57) and beneficiary code (59-63
    // and its digit at 64), each refused naming both as the account; then the file header's
    // CNPJ/CPF, agreement and account (59-63).
    const TFxCedente& c = Cedente();
    // Both forms end at column 33: 14 digits from 20 or 11 from 23. A beneficiary that is not
    // pJuridica is compared as a CPF.
    const bool juridica = c.TipoInscricao() == pJuridica;
    const QString& header = retorno[0];
    const QString agencia = SomenteNumeros(c.Agencia());
    TabelaBeneficiarioRetorno t;
    // mid counts from 0: header.mid(58, 6) is columns 59 to 64 and header.mid(52, 5) is 53 to 57.
    // Each message is given the other half of the account here, with %1 and %2 standing for the
    // item being compared.
    t.campos = {
        {I::Documento, 1, juridica ? 20 : 23, juridica ? 14 : 11, layout::Documento(c.CNPJCPF())},
        {I::Agencia, 0, 53, 5, agencia,
         RecusaContaRetorno(QStringLiteral("%1"), header.mid(58, 6), QStringLiteral("%2"),
                            c.CodigoCedente)},
        {I::Convenio, 0, 59, 5, c.CodigoCedente,
         RecusaContaRetorno(header.mid(52, 5), QStringLiteral("%1"), agencia, QStringLiteral("%2")),
         64, 1}};
    // The agency of the general table is left out because the entry above already covers it with
    // this bank's own message.
    for (const CampoBeneficiario& campo : TFxBancoClass::BeneficiarioRetorno(retorno).campos) {
        if (campo.item != I::Agencia) {
            t.campos.push_back(campo);
        }
    }
    t.Definir({I::Conta, 0, 59, 5, SomenteNumeros(c.Conta())});
    return t;
}

}  // namespace banking
