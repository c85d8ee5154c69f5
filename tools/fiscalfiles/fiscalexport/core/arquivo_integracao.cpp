/*
 * Turns the rows of up to seven data sources into the text lines of one accounting file. Gerar
 * points the line output at a buffer over a QSaveFile, runs the chosen stages in file order and
 * commits at the end. The stages that loop over rows do so through Percorrer, which counts them
 * and turns a failure into an error naming the row. MontarLinha makes each line from a layout and
 * a row, and the lines under a reduction or a note receive the key built from that parent. The
 * closing line reports the counters, so it must come last.
 */
#include "tools/fiscalfiles/fiscalexport/core/arquivo_integracao.h"

#include "platform/base/currency.h"
#include "platform/base/text_encoding.h"
#include "tools/fiscalfiles/fiscalexport/core/formatacao_integracao.h"
#include "tools/fiscalfiles/fiscalexport/core/leiaute_integracao.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

namespace tools::fiscalexport {

using platform::base::Currency;

namespace {

// The two classes that carry their message as a QString are tried first; other exceptions give
// their what() text, read as UTF-8.
QString TextoErro(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    if (const auto* campo = dynamic_cast<const EErroCampoIntegracao*>(&e)) {
        return campo->Mensagem();
    }
    return QString::fromUtf8(e.what());
}

// A row seen through another with some columns of its own in front (the period of EMP).
class TLinhaComposta : public ILinhaDados {
public:
    // The base row is borrowed: it may be null, and otherwise must outlive this object.
    TLinhaComposta(const ILinhaDados* base, QHash<QString, QVariant> proprias)
        : base_(base), proprias_(std::move(proprias)) {}
    QVariant Valor(const QString& coluna) const override {
        // An own column hides the base's column of the same name, even when its value is a null
        // QVariant.
        const auto it = proprias_.constFind(coluna);
        if (it != proprias_.constEnd()) {
            return *it;
        }
        return base_ ? base_->Valor(coluna) : QVariant();
    }

private:
    const ILinhaDados* base_;
    QHash<QString, QVariant> proprias_;
};

// Texts of the row for the stage errors (a column that cannot be read leaves a blank).
QString DataErro(const ILinhaDados& l, const QString& coluna) {
    try {
        // These helpers run while another error is being reported, so an exception here is
        // swallowed; let out, it would take the place of the error the user needs to see.
        const QVariant v = l.Valor(coluna);
        const QDate d =
            v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return (d.isValid() ? d : DataZero()).toString(QStringLiteral("dd/MM/yyyy"));
    } catch (...) {
        return {};
    }
}
QString NumeroErro(const ILinhaDados& l, const QString& coluna) {
    try {
        // 123 becomes "000000123". A longer number is not cut, and a value that does not convert
        // counts as 0 and gives nine zeros.
        return QString::number(l.Valor(coluna).toLongLong()).rightJustified(9, QLatin1Char('0'));
    } catch (...) {
        return {};
    }
}
QString TextoColunaErro(const ILinhaDados& l, const QString& coluna) {
    try {
        return l.Valor(coluna).toString();
    } catch (...) {
        return {};
    }
}

}  // namespace

QString NomeArquivoIntegracaoPadrao(const QDate& data) {
    return QStringLiteral("MRL_") + data.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".TXT");
}

void TArquivoIntegracaoContabil::Reiniciar() {
    FErros = 0;
    FRZMCount = FRZDCount = FRZICount = 0;
    FNFMCount = FNFDCount = FNFICount = 0;
    FCADCount = FPRDCount = FCTECount = FCTICount = 0;
}

void TArquivoIntegracaoContabil::Escrever(const QString& linha) {
    // Without an output set the line is dropped, though the stages still count it.
    if (FSaida) {
        FSaida(linha);
    }
}

void TArquivoIntegracaoContabil::Percorrer(
    IOrigemDados* origem, const QDate& inicio, const QDate& fim, int& contador,
    const std::function<void(const ILinhaDados&)>& linha,
    const std::function<QString(const ILinhaDados&)>& descricao, bool abrir, bool fechar) {
    // A stage without a source writes nothing and leaves its counter as it was.
    if (!origem) {
        return;
    }
    if (abrir) {
        // Opening stands outside the try below, so a failure here does not add to FErros and gets
        // no row text.
        origem->Fechar();
        origem->Abrir(inicio, fim);
    }
    const int total = origem->Quantidade();
    int posicao = 0;
    if (AoProgredir && total > 0) {
        AoProgredir(0, total);
    }
    // Kept outside the try so that the handler can name the row being worked on. It is null when
    // the very first fetch fails, and the text is then built from an empty row.
    const ILinhaDados* atual = nullptr;
    try {
        while ((atual = origem->Proxima()) != nullptr) {
            linha(*atual);
            // Counted after the row's work, so a failing row is left out, while child lines it had
            // already written are in their own counters.
            ++contador;
            if (AoProgredir) {
                // Called inside the try, so that a cancellation raised by the callback reaches the
                // handler that closes the source.
                AoProgredir(++posicao, total);
            }
        }
    } catch (const ECancelamentoIntegracao&) {
        // This handler stands before the general one so that a cancellation is neither counted in
        // FErros nor wrapped in a stage text.
        origem->Fechar();
        throw;
    } catch (const std::exception& e) {
        ++FErros;
        // The text is made before the source is closed, because the row is read through a pointer
        // the source handed out.
        const QString texto = atual ? descricao(*atual) : descricao(TLinhaMemoria());
        origem->Fechar();
        throw EDatabaseError(texto + TextoErro(e));
    }
    // Left open when the caller will walk the same rows again, as the CT-e stage does.
    if (fechar) {
        origem->Fechar();
    }
}

void TArquivoIntegracaoContabil::GerarRegistroEmpresa(const QDate& inicio, const QDate& fim) {
    IOrigemDados* empresa = FOrigens.Empresa;
    const QHash<QString, QVariant> periodo{{QStringLiteral("DATA_INICIAL"), inicio},
                                           {QStringLiteral("DATA_FINAL"), fim}};
    // The EMP line is written even without a source, with the period filled in and the company
    // columns null, because the total in FIM counts on it.
    if (!empresa) {
        const TLinhaMemoria vazia{{QStringLiteral("EMP_RAZAOSOCIAL"), QVariant()},
                                  {QStringLiteral("EMP_CNPJCPF"), QVariant()},
                                  {QStringLiteral("EMP_INSCESTRG"), QVariant()}};
        Escrever(MontarLinha(LeiauteEMP(), TLinhaComposta(&vazia, periodo), {}, Separadores));
        return;
    }
    empresa->Fechar();
    empresa->Abrir(inicio, fim);
    // Closes the source on every way out, including an exception from fetching the row or building
    // the line.
    struct Fecha {
        IOrigemDados* o;
        ~Fecha() { o->Fechar(); }
    } fecha{empresa};
    const ILinhaDados* linha = empresa->Proxima();
    const TLinhaMemoria vazia{{QStringLiteral("EMP_RAZAOSOCIAL"), QVariant()},
                              {QStringLiteral("EMP_CNPJCPF"), QVariant()},
                              {QStringLiteral("EMP_INSCESTRG"), QVariant()}};
    // With no company row the empty one stands in, so one EMP line still goes out.
    Escrever(MontarLinha(LeiauteEMP(), TLinhaComposta(linha ? linha : &vazia, periodo), {},
                         Separadores));
}

void TArquivoIntegracaoContabil::GerarRegistroRZD(const QString& chave, const QString& codigo,
                                                  const QVariant& valor, const QVariant& imposto) {
    const TLinhaMemoria rzd{{QStringLiteral("CODIGO"), codigo},
                            {QStringLiteral("VALOR"), valor},
                            {QStringLiteral("IMPOSTO"), imposto}};
    Escrever(MontarLinha(LeiauteRZD(), rzd, chave, Separadores));
    ++FRZDCount;
}

void TArquivoIntegracaoContabil::GerarRegistrosReducaoZ(const QDate& inicio, const QDate& fim) {
    // Each pair is the code written in an RZD line and the reduction's column that holds its
    // total.
    static const std::pair<const char*, const char*> kTotais[] = {
        {"DESC", "RDZ_VLRDESCONTOS"},
        {"ACRE", "RDZ_VLRACRESCIMO"},
        {"CANC", "RDZ_VLRCANCELAMENTOS"},
        {"F", "RDZ_VLRSUBSTITUICAO"},
        {"I", "RDZ_VLRISENTAS"},
        {"N", "RDZ_VLRNTRIBUTADAS"},
        {"ISS", "RDZ_VLRISS"},
    };
    IOrigemDados* origem = FOrigens.ReducoesZ;
    Percorrer(
        origem, inicio, fim, FRZMCount,
        [&](const ILinhaDados& reducao) {
            // Built once per reduction and handed to its RZM, RZD and RZI lines, which ties them
            // together.
            const QString chave = MontarLinha(LeiauteChaveReducao(), reducao, {}, Separadores);
            Escrever(MontarLinha(LeiauteRZM(), reducao, chave, Separadores));
            for (const auto& [codigo, coluna] : kTotais) {
                const QVariant v = reducao.Valor(QString::fromLatin1(coluna));
                // Totals of zero or less give no line. Those that do are written with a tax of 0,
                // unlike the rate lines below, which bring their own.
                if (ValorQuatroDecimais(v) > Currency()) {
                    GerarRegistroRZD(chave, QString::fromLatin1(codigo), v, 0);
                }
            }
            origem->Detalhes(0, [&](const ILinhaDados& aliquota) {
                // The rate taken to four decimals before the whole part of rate x 100 (4.10 %
                // is "0410", where the floating product 409.99... would give "0409").
                const Currency taxa =
                    ValorQuatroDecimais(aliquota.Valor(QStringLiteral("RDI_ALIQUOTA")));
                // Raw is the rate times kScale, so this is the whole part of rate x 100 in integer
                // arithmetic: 18 gives "1800", and 4.1099 gives 410, padded to "0410".
                const std::int64_t codigo = taxa.Raw() * 100 / Currency::kScale;
                GerarRegistroRZD(chave, QString::number(codigo).rightJustified(4, QLatin1Char('0')),
                                 aliquota.Valor(QStringLiteral("RDI_BASECALCULO")),
                                 aliquota.Valor(QStringLiteral("RDI_IMPOSTO")));
            });
            // The nested sets are read inside the row's callback, while the source stands on that
            // reduction. An error in one of them is therefore reported with the reduction's date.
            origem->Detalhes(1, [&](const ILinhaDados& item) {
                Escrever(MontarLinha(LeiauteRZI(), item, chave, Separadores));
                ++FRZICount;
            });
        },
        [](const ILinhaDados& l) {
            return QStringLiteral("Ocorreu um erro:\rRedução Z dia: %1\r\r")
                .arg(DataErro(l, QStringLiteral("RDZ_DTEMISSAO")));
        });
}

void TArquivoIntegracaoContabil::GerarRegistrosNF(IOrigemDados* origem, bool saida,
                                                  const QDate& inicio, const QDate& fim) {
    const QString p = saida ? QStringLiteral("NFS_") : QStringLiteral("NFE_");
    // Entries and exits add to the same NFM, NFD and NFI counters: 3 entry notes and 5 exit notes
    // make FIM report 8 NFM lines.
    Percorrer(
        origem, inicio, fim, FNFMCount,
        [&](const ILinhaDados& nota) {
            // The layout depends on the direction, since the two kinds of note have columns with
            // different prefixes; the detail and item layouts are shared.
            const QString chave = MontarLinha(LeiauteChaveNota(saida), nota, {}, Separadores);
            Escrever(MontarLinha(LeiauteNFM(saida), nota, chave, Separadores));
            origem->Detalhes(0, [&](const ILinhaDados& detalhe) {
                Escrever(MontarLinha(LeiauteNFD(), detalhe, chave, Separadores));
                ++FNFDCount;
            });
            origem->Detalhes(1, [&](const ILinhaDados& item) {
                Escrever(MontarLinha(LeiauteNFI(), item, chave, Separadores));
                ++FNFICount;
            });
        },
        [saida, p](const ILinhaDados& l) {
            return (saida ? QStringLiteral("Ocorreu um erro:\rNota Fiscal Saída data: %1 "
                                           "número: %2\r\r")
                          : QStringLiteral("Ocorreu um erro:\rNota Fiscal Entrada data: %1 "
                                           "número: %2\r\r"))
                .arg(DataErro(l, p + QStringLiteral("DTEMISSAO")),
                     NumeroErro(l, p + QStringLiteral("NUMERO")));
        });
}

void TArquivoIntegracaoContabil::GerarRegistrosNFEntrada(const QDate& inicio, const QDate& fim) {
    GerarRegistrosNF(FOrigens.NFEntrada, false, inicio, fim);
}

void TArquivoIntegracaoContabil::GerarRegistrosNFSaida(const QDate& inicio, const QDate& fim) {
    GerarRegistrosNF(FOrigens.NFSaida, true, inicio, fim);
}

void TArquivoIntegracaoContabil::GerarRegistrosPessoa(const QDate& inicio, const QDate& fim) {
    // People have no lines under them, so the layout gets an empty key and the row counter is also
    // the line counter.
    Percorrer(
        FOrigens.Pessoas, inicio, fim, FCADCount,
        [&](const ILinhaDados& pessoa) {
            Escrever(MontarLinha(LeiauteCAD(), pessoa, {}, Separadores));
        },
        [](const ILinhaDados& l) {
            return QStringLiteral(
                       "Ocorreu um erro:\rGeração do cadastro de Pessoas: Razão Social: %1\r\r")
                .arg(TextoColunaErro(l, QStringLiteral("RAZAOSOCIAL")));
        });
}

void TArquivoIntegracaoContabil::GerarRegistrosProduto(const QDate& inicio, const QDate& fim) {
    Percorrer(
        FOrigens.Produtos, inicio, fim, FPRDCount,
        [&](const ILinhaDados& produto) {
            Escrever(MontarLinha(LeiautePRD(), produto, {}, Separadores));
        },
        [](const ILinhaDados& l) {
            return QStringLiteral(
                       "Ocorreu um erro:\rGeração do cadastro de mercadoria/serviço: "
                       "Descrição: %1\r\r")
                .arg(TextoColunaErro(l, QStringLiteral("DESCRICAO")));
        });
}

void TArquivoIntegracaoContabil::GerarRegistrosCTe(const QDate& inicio, const QDate& fim) {
    IOrigemDados* origem = FOrigens.CTe;
    const auto descricao = [](const ILinhaDados& l) {
        return QStringLiteral("Ocorreu um erro:\rCTe Item data: %1 número: %2\r\r")
            .arg(DataErro(l, QStringLiteral("DT_EMISSAO")),
                 NumeroErro(l, QStringLiteral("ID_CTE")));
    };
    // Two passes over the same rows: the CTE lines, then the CTI lines.
    Percorrer(
        origem, inicio, fim, FCTECount,
        [&](const ILinhaDados& cte) { Escrever(MontarLinha(LeiauteCTE(), cte, {}, Separadores)); },
        descricao, true, false);
    // Percorrer accepts a missing source, but the rewind below needs an object.
    if (!origem) {
        return;
    }
    // The first pass left the source open. It is rewound here and walked with `abrir` false, so
    // the CTI lines come from the same opened set as the CTE lines; the second pass closes it. The
    // item progress bar runs from 0 to the total twice.
    origem->Reiniciar();
    Percorrer(
        origem, inicio, fim, FCTICount,
        [&](const ILinhaDados& cte) { Escrever(MontarLinha(LeiauteCTI(), cte, {}, Separadores)); },
        descricao, false, true);
}

void TArquivoIntegracaoContabil::GerarRegistroFim() {
    // The 2 is for the EMP and FIM lines, which have no counter. One reduction with 2 RZD and 3
    // RZI lines, and 10 CAD lines, give 1 + 2 + 3 + 10 + 2 = 18.
    const int total = FRZMCount + FRZDCount + FRZICount + FNFMCount + FNFDCount + FNFICount +
                      FCADCount + FPRDCount + FCTECount + FCTICount + 2;
    const TLinhaMemoria fim{
        {QStringLiteral("TOTAL"), total},   {QStringLiteral("RZM"), FRZMCount},
        {QStringLiteral("RZD"), FRZDCount}, {QStringLiteral("RZI"), FRZICount},
        {QStringLiteral("NFM"), FNFMCount}, {QStringLiteral("NFD"), FNFDCount},
        {QStringLiteral("NFI"), FNFICount}, {QStringLiteral("CAD"), FCADCount},
        {QStringLiteral("PRD"), FPRDCount}, {QStringLiteral("CTE"), FCTECount},
        {QStringLiteral("CTI"), FCTICount},
    };
    Escrever(MontarLinha(LeiauteFIM(), fim, {}, Separadores));
}

void TArquivoIntegracaoContabil::Gerar(const TOpcoesIntegracao& opcoes, const QString& arquivo) {
    // Without this a second run on the same object would add its lines to the first run's totals
    // in FIM.
    Reiniciar();
    Separadores = opcoes.Separadores;
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) {
        throw platform::base::EErro(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                        .arg(QFileInfo(arquivo).fileName(), saida.errorString()));
    }
    // Kept so that an output set through DefinirSaida is back in place after the run.
    const auto anterior = FSaida;
    // The lines gather in a buffer written a block at a time.
    QByteArray bloco;
    constexpr qsizetype kBloco = 1 << 18;
    // The size is checked after a line is added, so the extra 4096 bytes take the line that
    // crosses the limit without the buffer growing.
    bloco.reserve(kBloco + 4096);
    const auto gravar = [&] {
        if (saida.write(bloco) != bloco.size()) {
            throw platform::base::EErro(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                    .arg(QFileInfo(arquivo).fileName(), saida.errorString()));
        }
        // resize(0) empties the block but keeps the reserved memory for the next one.
        bloco.resize(0);
    };
    FSaida = [&](const QString& linha) {
        bloco += platform::base::EncodeWindows1252(linha);
        bloco.append("\r\n", 2);
        if (bloco.size() >= kBloco) {
            gravar();
        }
    };
    // Declared after the file, the buffer and `gravar`, so it is destroyed before them: FSaida
    // stops referring to these locals before they go, on a normal return and on an exception
    // alike.
    struct Restaura {
        std::function<void(const QString&)>& alvo;
        std::function<void(const QString&)> valor;
        ~Restaura() { alvo = std::move(valor); }
    } restaura{FSaida, anterior};
    try {
        // Positions are fixed per stage and a skipped stage reports nothing, so with no movement
        // chosen the bar goes 1, 5, 7.
        const auto etapa = [this](int posicao) {
            if (AoConcluirEtapa) {
                AoConcluirEtapa(posicao);
            }
        };
        GerarRegistroEmpresa(opcoes.Inicio, opcoes.Fim);
        etapa(1);
        if (opcoes.ECF) {
            GerarRegistrosReducaoZ(opcoes.Inicio, opcoes.Fim);
            etapa(2);
        }
        if (opcoes.Entradas) {
            GerarRegistrosNFEntrada(opcoes.Inicio, opcoes.Fim);
            etapa(3);
        }
        if (opcoes.Saidas) {
            GerarRegistrosNFSaida(opcoes.Inicio, opcoes.Fim);
            etapa(4);
        }
        GerarRegistrosPessoa(opcoes.Inicio, opcoes.Fim);
        etapa(5);
        if (opcoes.Entradas || opcoes.Saidas || opcoes.ECF) {
            GerarRegistrosProduto(opcoes.Inicio, opcoes.Fim);
            etapa(6);
        }
        if (opcoes.CTe) {
            GerarRegistrosCTe(opcoes.Inicio, opcoes.Fim);
            etapa(7);
        }
        GerarRegistroFim();
        // Writes the last block, which is usually below the limit and would otherwise be missing
        // from the file.
        gravar();
        etapa(7);
    } catch (...) {
        // Covers cancellations as well as errors. The temporary file is discarded and the
        // destination is not touched, as commit is never reached.
        saida.cancelWriting();
        throw;
    }
    // commit flushes what is still pending and replaces the destination, so a full disk or a
    // refused rename can still fail the run here, after the stages have all reported their
    // progress.
    if (!saida.commit()) {
        throw platform::base::EErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                        .arg(QFileInfo(arquivo).fileName(), saida.errorString()));
    }
}

}  // namespace tools::fiscalexport
