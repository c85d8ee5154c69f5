// CNAB 240 remittance and return of the Banestes layout: headers, segments P, Q, R and S of
// every title over the FEBRABAN table, trailers counting the records and the titles of each
// collection kind, and the reading of segments T and U.
#include "banking/banestes/core/fx_banco_banestes.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The position in this table is the code: the first entry is 1 and the last 24. The remittance
// searches it by name and the return indexes it by code, so inserting or reordering an entry
// changes the meaning of both.
const char* const kEspecies[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                 "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                 "RC",  "FAT", "ND",  "AP", "ME",  "PC", "NF", "DD"};

// "DM" is at index 1 and gives "02". The match is exact, with no trimming and no change of case; a
// name outside the table gives "99".
QString Especie240(const QString& especie) {
    for (int i = 0; i < static_cast<int>(std::size(kEspecies)); ++i) {
        if (especie == QLatin1String(kEspecies[i])) {
            return CodigoDoisDigitos(i + 1);
        }
    }
    return QStringLiteral("99");
}

// The collection kind of a title by its wallet: 3 discounted, 2 pledged, 0 simple.
int Modalidade(const QString& carteira) {
    const QString c = carteira.trimmed();
    // Compared as text, so "01" is discounted while "1" goes on to the cases below.
    if (c == QLatin1String("01")) {
        return 3;
    }
    // The numeric test accepts "3" and "03" alike.
    if (c == QLatin1String("13") || CodigoNumerico(c, -1) == 3) {
        return 2;
    }
    // The result indexes fQuantidades and fTotais, so it has to stay within 0 to 3; index 1 is not
    // returned here.
    return 0;
}

// Shared by the first discount in segment P and the second in segment R: for these kinds the date
// is sent as zero even when the title has one.
bool SemDataDeDesconto(TFxTipoDesconto tipo) {
    return tipo == tdNaoConcederDesconto || tipo == tdCancelamentoDesconto;
}

}  // namespace

// Runs at the start of both remittance headers and again when the CNAB 240 trailer is done, so
// neither the sequence nor the totals pass from one remittance to the next.
void TFxBancoBanestes::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fSequencialRegistro = 0;
    for (int k = 0; k < 4; ++k) {
        fQuantidades[k] = 0;
        fTotais[k] = Currency();
    }
}

// Returns two records joined by a line break, the file header and the batch header. Neither
// advances fSequencialRegistro, which counts segments; the trailer adds them later. The counters
// are cleared here, so this must run before the first title.
QString TFxBancoBanestes::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // Read once so that the file header and the batch header carry the same moment.
    const QDateTime agora = FxBoleto().Agora();
    febraban240::Empresa e;
    e.banco = fpNumero;
    // Any type other than pJuridica is sent as "1".
    e.tipoInscricao = c.TipoInscricao() == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
    e.documento = c.CNPJCPF();
    // The account goes in whole and without its check digit, unlike Conta400; BeneficiarioRetorno
    // expects the same form in a CNAB 240 return.
    e.conta = SomenteNumeros(c.Conta());
    e.nome = c.Nome;
    using enum TipoCampoCnab;
    // The list holds what differs from the common header, such as the zeros at 53 and 71 around
    // the account.
    const QString arquivo = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
        {QStringLiteral("BANESTES"), agora, numeroRemessa, fpLayoutVersaoArquivo},
        {
            {53, 5, Zeros},
            {71, 2, Zeros},
            {172, 7, Fixo, "REMESSA", "uso do banco"},
            {179, 13, Brancos},
        });
    const QString lote =
        febraban240::HeaderLote(Registro(240, QStringLiteral("header de lote CNAB 240")), e,
                                {fpLayoutVersaoLote, numeroRemessa, agora},
                                {
                                    {54, 5, Zeros},
                                    {72, 1, Zeros},
                                });
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Turns one title into segments P, Q, R and S, joined by line breaks, and adds it to the totals of
// its collection kind. It needs the header to have cleared the counters, and the trailer relies on
// the sequence it leaves behind.
QString TFxBancoBanestes::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);

    QString carteira = titulo.Carteira().trimmed();
    // The field has one position. Wallets 1 and 11, with or without a leading zero, are sent as
    // "1" and 13 as "3"; the rest are cut to their first character, and an empty wallet becomes a
    // space.
    const int numeroCarteira = CodigoNumerico(carteira, -1);
    if (numeroCarteira == 1 || numeroCarteira == 11) {
        carteira = QStringLiteral("1");
    } else if (numeroCarteira == 13) {
        carteira = QStringLiteral("3");
    }
    carteira = carteira.isEmpty() ? QStringLiteral(" ") : carteira.left(1);
    // "4" remains for any issuer other than the client ("2") or the bank ("1").
    QString emissao = QStringLiteral("4");
    if (c.ResponEmissao == tbCliEmite) {
        emissao = QStringLiteral("2");
    } else if (c.ResponEmissao == tbBancoEmite) {
        emissao = QStringLiteral("1");
    }
    // A title without a protest kind of its own takes the kind of its days, or none.
    QString protesto = QStringLiteral("0");
    // The explicit protest kinds below send this number as it is; the default case alone may
    // replace it with zero.
    int dias = titulo.DiasDeProtesto;
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
            protesto = QStringLiteral("1");
            break;
        case cnProtestarUteis:
            protesto = QStringLiteral("2");
            break;
        case cnNaoProtestar:
            protesto = QStringLiteral("3");
            break;
        case cnCancelamento:
            protesto = QStringLiteral("9");
            break;
        // Five days counted as diUteis give "2" and 5, and five of any other kind give "1" and 5.
        // Zero or negative days become "3", no protest, with 0 days.
        default:
            if (dias > 0) {
                protesto =
                    titulo.TipoDiasProtesto == diUteis ? QStringLiteral("2") : QStringLiteral("1");
            } else {
                protesto = QStringLiteral("3");
                dias = 0;
            }
            break;
    }
    // A write-off date counts only when it is after the due date: due on 10 March and written off
    // on 9 April sends code "1" with 30 days. Otherwise the code is "2" with 0 days.
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    const QString mora = titulo.CodigoMora().trimmed();

    febraban240::Empresa e;
    e.conta = SomenteNumeros(c.Conta());
    febraban240::TituloP dp;
    dp.carteira = carteira;
    dp.emissao = emissao;
    dp.distribuicao =
        titulo.CarteiraEnvio == tceCedente ? QStringLiteral("2") : QStringLiteral("1");
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = Especie240(titulo.EspecieDoc);
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    // Interest code "3" sends a zero date whatever the title holds; any other code, a missing one
    // included, sends the title's own date.
    dp.dataJuros = mora == QLatin1String("3") ? TDateTime(0) : titulo.DataMoraJuros;
    dp.juros = titulo.ValorMoraJuros;
    dp.codigoDesconto = TipoDescontoToString(titulo.TipoDesconto);
    dp.dataDesconto = SemDataDeDesconto(titulo.TipoDesconto) ? TDateTime(0) : titulo.DataDesconto;
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    dp.usoEmpresa = titulo.SeuNumero;
    dp.codigoProtesto = protesto;
    dp.diasProtesto = dias;
    dp.codigoBaixa = baixa ? QStringLiteral("1") : QStringLiteral("2");
    dp.diasBaixa = baixa ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0;

    using enum TipoCampoCnab;
    // The sequence grows inside the argument list, once per segment: the first title takes 1 to 4
    // and the second starts at 5. A segment added or removed must keep this step, since the
    // trailers derive their record counts from it. The number at 38 is the 8 digits followed by
    // the 2 check digits.
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e,
        {fpNumero, ++fSequencialRegistro, "P", movimento}, dp,
        {
            {18, 5, Zeros},
            {36, 1, Zeros},
            {38, 10, Num,
             CampoNumerico(titulo.NossoNumero(), 8, QStringLiteral("nosso número")) +
                 CalcularDigitoVerificador(titulo),
             "nosso número"},
            {48, 10, Brancos},
            {60, 1, Brancos},
            {106, 1, Zeros},
            {118, 1, Fixo, mora.isEmpty() ? QStringLiteral(" ") : mora.left(1), "código de mora"},
        });

    febraban240::Pagador pq = Pagador240(sacado);
    // The code is "0" both without a guarantor document and for a guarantor who is neither a
    // person nor a company; the CNAB 400 detail sends "9" in that second case.
    pq.tipoInscricaoAvalista = avalista.CNPJCPF.trimmed().isEmpty() ? QStringLiteral("0")
                               : avalista.TipoPessoa == pFisica     ? QStringLiteral("1")
                               : avalista.TipoPessoa == pJuridica   ? QStringLiteral("2")
                                                                    : QStringLiteral("0");
    const QString q = febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                                             {fpNumero, ++fSequencialRegistro, "Q", movimento}, pq,
                                             {
                                                 {213, 6, Brancos},
                                                 {219, 4, Zeros},
                                                 {223, 18, Brancos},
                                             });

    febraban240::TituloR dr;
    dr.codigoDesconto2 = TipoDescontoToString(titulo.TipoDesconto2);
    // The second discount follows the same date rule as the first, but by its own kind.
    dr.dataDesconto2 =
        SemDataDeDesconto(titulo.TipoDesconto2) ? TDateTime(0) : titulo.DataDesconto2;
    dr.valorDesconto2 = titulo.ValorDesconto2;
    dr.codigoMulta = CodigoMultaSegmentoR(titulo);
    dr.dataMulta = titulo.DataMulta;
    dr.multa = titulo.PercentualMulta;
    // The first two messages go out here and again at the top of segment S.
    dr.mensagem3 = titulo.Mensagem.value(0);
    dr.mensagem4 = titulo.Mensagem.value(1);
    const QString r = febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                                             {fpNumero, ++fSequencialRegistro, "R", movimento}, dr,
                                             {{229, 1, Zeros}, {230, 1, Zeros}});

    // Assembled field by field here, so the positions must cover the line without gaps: five
    // messages of 40 run from 19 to 218 and the blanks from 219 to 240. It is written even when
    // the title has no messages, which keeps every title at four records.
    const QString s = Registro(240, QStringLiteral("segmento S"))
                          .Montar({
                              {1, 3, Num, fpNumero, "número do banco"},
                              {4, 4, Fixo, "0001", "lote"},
                              {8, 1, Fixo, "3", "tipo de registro"},
                              {9, 5, Num, ++fSequencialRegistro, "sequencial do registro"},
                              {14, 1, Fixo, "S", "segmento"},
                              {15, 1, Brancos},
                              {16, 2, Fixo, movimento, "movimento"},
                              {18, 1, Fixo, "3", "tipo de impressão"},
                              {19, 40, Alfa, titulo.Mensagem.value(0), "mensagem 1"},
                              {59, 40, Alfa, titulo.Mensagem.value(1), "mensagem 2"},
                              {99, 40, Alfa, titulo.Mensagem.value(2), "mensagem 3"},
                              {139, 40, Alfa, titulo.Mensagem.value(3), "mensagem 4"},
                              {179, 40, Alfa, titulo.Mensagem.value(4), "mensagem 5"},
                              {219, 22, Brancos},
                          });
    // Counted after the four segments are built, so a title refused with an exception does not
    // enter the totals.
    const int k = Modalidade(titulo.Carteira());
    ++fQuantidades[k];
    fTotais[k] += titulo.ValorDocumento();
    return p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r + QStringLiteral("\r\n") + s;
}

// Closes the batch and the file from the counters kept in the object; the lines already generated
// are not consulted, hence the unnamed parameter.
QString TFxBancoBanestes::GerarRegistroTrailler240(const QStringList&) {
    // Its destructor clears the counters on the way out, also when building a trailer throws. The
    // returned text is complete by then, so the reset cannot affect it.
    struct Reinicio {
        TFxBancoClass* b;
        ~Reinicio() { b->ReiniciarContadores(); }
    } reinicio{this};
    // The titles of each kind in FEBRABAN's groups; the file trailer counts the batch and the
    // file's records.
    febraban240::Totais totais;
    // Copied index by index: Modalidade's numbering must match the order of the groups in
    // febraban240::Totais.
    for (int k = 0; k < 4; ++k) {
        totais.quantidade[k] = fQuantidades[k];
        totais.valor[k] = fTotais[k];
    }
    // The batch counts its segments plus its own header and trailer: two titles give 8 + 2 = 10.
    const QString lote =
        febraban240::TrailerLote(Registro(240, QStringLiteral("trailer de lote CNAB 240")),
                                 fpNumero, fSequencialRegistro + 2, totais);
    // The file adds its own header and trailer to the batch: the same two titles give 12.
    const QString arquivo =
        febraban240::TrailerArquivo(Registro(240, QStringLiteral("trailer de arquivo CNAB 240")),
                                    fpNumero, fSequencialRegistro + 4);
    return lote + QStringLiteral("\r\n") + arquivo;
}

// Walks the lines by record type. The file header sets the date and empties the title list, each T
// segment starts a title, and the U segment after it completes that title through t, so the order
// of the lines matters.
void TFxBancoBanestes::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    if (retorno.isEmpty()) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral(" está vazio."));
    }
    TFxTitulo* t = nullptr;
    for (int i = 0; i < retorno.size(); ++i) {
        if (retorno[i].size() != 240) {
            continue;  // lines of another length are not records of this file
        }
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipo = linha.Copiar(8, 1);
        const QString segmento = linha.Copiar(14, 1);
        if (tipo == QLatin1String("0")) {
            // Refuses another bank's file before anything is changed in the beneficiary or the
            // list.
            if (linha.Inteiro(1, 3, -1) != fpNumero) {
                throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo do ") +
                                fpNome);
            }
            const bool cpf = linha.Copiar(18, 1) == QLatin1String("1");
            if (boleto.LeCedenteRetorno) {
                // Going through an integer removes the leading zeros of the 12 positions.
                c.SetConta(QString::number(linha.Inteiro(59, 12, 0)));
                c.Nome = linha.Aparado(73, 30);
                c.SetTipoInscricao(cpf ? pFisica : pJuridica);
                // The document field spans 19 to 32, with a CPF at its right end, from 22.
                c.SetCNPJCPF(cpf ? linha.Copiar(22, 11) : linha.Copiar(19, 14));
            }
            const TDateTime data = linha.Data(144, 4);
            // A file without a date takes the current moment. This value in turn replaces missing
            // due and occurrence dates below, so it must be set before the first title.
            boleto.DataArquivo =
                data > 0 ? data : platform::base::DateTimeToTDateTime(boleto.Agora());
            boleto.ListadeBoletos.Clear();
        } else if (tipo == QLatin1String("1")) {
            // A batch header whose operation is not "T" stops the reading.
            if (linha.Copiar(9, 1) != QLatin1String("T")) {
                throw EFxBoleto(boleto.NomeArqRetorno +
                                QStringLiteral(" não é um arquivo de retorno."));
            }
        } else if (tipo == QLatin1String("3") && segmento == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            // The type is set first because the strictness of the line and the reason texts depend
            // on it.
            t->OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0)));
            // Has to precede the dates and values read from this line; strict mode is on for
            // settlement occurrences only.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            // Takes 8 of the 10 positions the remittance fills at 38, leaving the check digits
            // out.
            t->SetNossoNumero(linha.Copiar(38, 8));
            t->SetCarteira(linha.Copiar(58, 1));
            t->NumeroDocumento = linha.Copiar(59, 15);
            const TDateTime vencimento = linha.Data(74, 4);
            t->SetVencimento(vencimento > 0 ? vencimento : boleto.DataArquivo);
            t->SetValorDocumento(linha.Valor(82, 15));
            t->SeuNumero = linha.Copiar(106, 25);
            t->ValorDespesaCobranca = linha.Valor(199, 15);
            // The document occupies 134 to 148, aligned to the right: a CPF starts at 138 and a
            // CNPJ at 135. Another type keeps the whole field, trimmed.
            switch (linha.Inteiro(133, 1, 0)) {
                case 1:
                    t->Sacado.TipoPessoa = pFisica;
                    t->Sacado.CNPJCPF = linha.Copiar(138, 11);
                    break;
                case 2:
                    t->Sacado.TipoPessoa = pJuridica;
                    t->Sacado.CNPJCPF = linha.Copiar(135, 14);
                    break;
                default:
                    t->Sacado.TipoPessoa = pOutras;
                    t->Sacado.CNPJCPF = linha.Aparado(134, 15);
                    break;
            }
            t->Sacado.NomeSacado = linha.Copiar(149, 40);
            // Four reasons of two characters fill 214 to 221. Blank ones are skipped, but "00" is
            // kept here, unlike in the CNAB 400 return.
            for (int pos = 214; pos <= 220; pos += 2) {
                const QString motivo = linha.Aparado(pos, 2);
                if (!motivo.isEmpty()) {
                    t->MotivoRejeicaoComando.append(motivo);
                    t->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
                        t->OcorrenciaOriginal.Tipo, CodigoNumerico(motivo, 0)));
                }
            }
            // The bounds protect the table lookup: 2 reads index 1, "DM". Code 32 has its own name
            // outside the table, and any other code leaves the species empty.
            const int especie = static_cast<int>(linha.Inteiro(222, 2, 0));
            t->EspecieDoc = especie >= 1 && especie <= 24
                                ? QString::fromLatin1(kEspecies[especie - 1])
                            : especie == 32 ? QStringLiteral("BDP")
                                            : QString();
        } else if (tipo == QLatin1String("3") && segmento == QLatin1String("U") && t != nullptr) {
            // The mode is set again because U is a separate line with its own reader; the
            // occurrence is still the one from the T segment. A U before the first T is skipped by
            // the condition above.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            LerValoresSegmentoU240(linha, *t);
            const TDateTime ocorrencia = linha.Data(138, 4);
            // Without an occurrence date the title takes the date of the file.
            t->DataOcorrencia = ocorrencia > 0 ? ocorrencia : boleto.DataArquivo;
        }
    }
}

// Tells the comparison where the file carries the beneficiary's data and which value to expect
// there. An empty return, or one whose first line is not 240 long, is treated as CNAB 400.
TabelaBeneficiarioRetorno TFxBancoBanestes::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        // CNAB 400: the first detail's CNPJ/CPF and the header's account (27-37) as the
        // remittance writes it (the account without its first digit, then its check digit):
        // the file is the bank's answer to that remittance.
        TabelaBeneficiarioRetorno t;
        // Looks at the second line, index 1, because the CNAB 400 document is read from the first
        // detail.
        t.Definir({I::Documento, 1, 4, 14, layout::Documento(Cedente().CNPJCPF()),
                   QStringLiteral("CNPJ\\CPF do arquivo inválido")});
        t.Definir({I::Conta, 0, 27, 11, Conta400(),
                   QStringLiteral("Agencia\\Conta do arquivo inválido")});
        t.Ausente(I::Agencia, QStringLiteral("o header traz só a conta (27-37)"));
        t.Ausente(I::Convenio, QStringLiteral("o header traz só a conta (27-37)"));
        return t;
    }
    // CNAB 240: the file header's CNPJ/CPF (19-32) and account (59-70), in the bank's words,
    // compared even when the file leaves them zero.
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    t.Definir({I::Documento, 0, 19, 14, layout::Documento(Cedente().CNPJCPF()),
               QStringLiteral("CNPJ\\CPF do arquivo inválido.")});
    // Expects the digits of the whole account without the check digit, as GerarRegistroHeader240
    // sends them.
    t.Definir({I::Conta, 0, 59, 12, SomenteNumeros(Cedente().Conta()),
               QStringLiteral("Conta do arquivo inválida.")});
    t.Ausente(I::Agencia, QStringLiteral("o Banestes zera a agência do header de arquivo"));
    t.Ausente(I::Convenio, QStringLiteral("o Banestes deixa 33-52 em branco"));
    // Runs after the definitions above so that they get the mark too, along with the entries that
    // came from the base class.
    for (CampoBeneficiario& c : t.campos) {
        c.conferidoEmBranco = true;
    }
    return t;
}

}  // namespace banking
